/*
 * Sends each log line to every live capture and, if its level is high enough, to standard error.
 * Live captures form a linked list through outer_ with the newest at g_capture: the constructor
 * puts a capture at the head and the destructor unlinks it. Each capture keeps its own copy of the
 * text.
 */
#include "engine/Log.h"

#include <cstdio>

namespace eng {
namespace {
LogCapture* g_capture = nullptr;
LogLevel g_printLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    for (LogCapture* c = g_capture; c != nullptr; c = c->outer_) c->lines_.push_back({level, std::string(text)});
    // Relies on LogLevel being declared in rising severity. With the limit at Warning, an Info
    // line stops here but has already been captured.
    if (level >= g_printLevel) {
        // A string_view need not end in a null character, so its length bounds the print.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::SetPrintLevel(LogLevel level) { g_printLevel = level; }

LogCapture::LogCapture() : outer_(g_capture) { g_capture = this; }

LogCapture::~LogCapture() {
    // Captures end in reverse order of creation; unlink this one wherever it sits.
    LogCapture** p = &g_capture;
    while (*p != nullptr && *p != this) p = &(*p)->outer_;
    if (*p == this) *p = outer_;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += (l.level == level);
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : lines_) {
        if (l.text.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::CountExact(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_) n += (l.text == text);
    return n;
}

}  // namespace eng
