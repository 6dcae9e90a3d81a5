#pragma once
// Reads the message catalogue of one language in gettext's .po format, the format that
// translators' tools (Poedit, Lokalize, Weblate, a text editor) edit: msgid is the text's key,
// msgstr its text. Comments, msgctxt and plural forms are understood (a plural's first form is
// taken); entries marked fuzzy are left out, as msgfmt leaves them out. The file comes from
// outside, so anything it holds is read as text: a line that is not .po is skipped with the
// entry it belongs to (which then falls back to English), and a file too large is refused whole.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct PoFile {
    std::map<std::string, std::string, std::less<>> messages;  // key → text; untranslated keys absent
    std::map<std::string, std::string, std::less<>> header;    // "Language" → "ko", …
    std::string error;                                         // empty unless the file was refused whole

    struct SkippedLine {
        int line = 0;  // counted from 1
        const char* why = "";
    };
    std::vector<SkippedLine> skipped;  // the lines that could not be read, in order

    // A catalogue larger than this is not one of ours; it is refused before reading.
    static constexpr std::size_t kMaxBytes = 512 * 1024;

    static PoFile Parse(std::string_view text);
};
