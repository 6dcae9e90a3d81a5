#include "core/text/PoFile.h"

#include <optional>
#include <vector>

namespace {

struct Entry {
    std::string context, id, text;
    bool fuzzy = false, hasId = false, hasText = false;
    bool broken = false;  // a line of it was skipped: its text may belong to another key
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
    } else if (e.hasId && !e.fuzzy && !e.broken && !e.text.empty()) {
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

// The rest of the line after the keyword, when the line starts with it: msgfmt takes the
// string right after the keyword as well as after a space.
std::optional<std::string_view> After(std::string_view line, std::string_view name) {
    if (!line.starts_with(name)) return std::nullopt;
    const std::string_view rest = line.substr(name.size());
    if (!rest.empty() && rest[0] != ' ' && rest[0] != '\t' && rest[0] != '"') return std::nullopt;
    return rest;
}

// Later plural forms, "msgstr[N]" with any N: read, and left out like the plural's key.
std::optional<std::string_view> AfterPluralForm(std::string_view line) {
    if (!line.starts_with("msgstr[")) return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return After(line.substr(close + 1), "");
}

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
    // A line that cannot be read is skipped with its entry, which then falls back to English;
    // the rest of the catalogue is still used.
    const auto skip = [&](const char* why) {
        file.skipped.push_back({lineNumber, why});
        e.broken = true;
        continued = nullptr;
    };
    while (!text.empty()) {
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
                skip("a string where none belongs");
                continue;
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
        std::optional<std::string_view> rest;
        for (const Keyword& k : keywords) {
            if ((rest = After(line, k.name))) {
                match = &k;
                break;
            }
        }
        if (match == nullptr && (rest = AfterPluralForm(line))) match = &keywords[1];
        if (match == nullptr) {
            skip("not a .po line");
            continue;
        }
        if ((match->name == "msgid" || match->name == "msgctxt") && (e.hasText || e.broken)) Finish(e, file);
        std::optional<std::string> value = Unquote(*rest);
        if (!value) {
            skip("a broken string");
            continue;
        }
        *match->target = *value;
        *match->seen = true;
        continued = match->target;
    }
    Finish(e, file);
    return file;
}
