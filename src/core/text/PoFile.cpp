#include "core/text/PoFile.h"

#include <optional>
#include <vector>

namespace {

struct Entry {
    std::string context, id, text;
    bool fuzzy = false, hasId = false, hasText = false;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// One quoted string with C escapes; nullopt when it is not exactly that.
std::optional<std::string> Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
    s = s.substr(1, s.size() - 2);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') return std::nullopt;
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return std::nullopt;
        switch (s[i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

void ReadHeader(std::string_view text, PoFile& file) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            file.header.emplace(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

void Finish(Entry& e, PoFile& file) {
    if (e.hasId && e.id.empty() && e.context.empty()) {
        ReadHeader(e.text, file);
    } else if (e.hasId && !e.fuzzy && !e.text.empty()) {
        file.messages.insert_or_assign(e.id, e.text);
    }
    e = Entry{};
}

// The keyword a line starts with, and where its string begins.
struct Keyword {
    std::string_view name;
    std::string* target;
    bool* seen;
};

}  // namespace

PoFile PoFile::Parse(std::string_view text) {
    PoFile file;
    if (text.size() > kMaxBytes) {
        file.error = "larger than " + std::to_string(kMaxBytes) + " bytes";
        return file;
    }
    Entry e;
    std::string* continued = nullptr;
    std::string ignored;
    bool ignoredSeen = false;
    int lineNumber = 0;
    while (!text.empty() && file.error.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
                if (e.hasText) Finish(e, file);
                e.fuzzy = true;
            }
            continue;
        }
        if (line[0] == '"') {
            std::optional<std::string> part = Unquote(line);
            if (!part || continued == nullptr) {
                file.error = "line " + std::to_string(lineNumber) + ": a string where none belongs";
                break;
            }
            *continued += *part;
            continue;
        }
        const Keyword keywords[] = {{"msgctxt", &e.context, &ignoredSeen},
                                    {"msgid_plural", &ignored, &ignoredSeen},
                                    {"msgid", &e.id, &e.hasId},
                                    {"msgstr[0]", &e.text, &e.hasText},
                                    {"msgstr", &e.text, &e.hasText}};
        const Keyword* match = nullptr;
        for (const Keyword& k : keywords) {
            if (line.starts_with(k.name) && line.size() > k.name.size() &&
                (line[k.name.size()] == ' ' || line[k.name.size()] == '\t')) {
                match = &k;
                break;
            }
        }
        if (line.starts_with("msgstr[")) match = match ? match : &keywords[1];  // later plural forms
        if (match == nullptr) {
            file.error = "line " + std::to_string(lineNumber) + ": not a .po line";
            break;
        }
        if ((match->name == "msgid" || match->name == "msgctxt") && e.hasText) Finish(e, file);
        std::optional<std::string> value = Unquote(line.substr(line.find_first_of(" \t")));
        if (!value) {
            file.error = "line " + std::to_string(lineNumber) + ": a broken string";
            break;
        }
        *match->target = *value;
        *match->seen = true;
        continued = match->target;
    }
    if (file.error.empty())
        Finish(e, file);
    else
        file.messages.clear();
    return file;
}
