/*
 * Turns the text of best scores into a map by board and back. Parse cuts the text at line feeds,
 * hands each line to a strict reader and merges what that accepts; a line that fails costs only
 * itself.
 */
#include "platform/gameservices/ScoresFile.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace platform {
namespace {

// Some editors put these bytes first; left in place, they would make the first board's id
// unreadable.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Longer than any board id of ours or the platforms'; a longer word is not an id.
constexpr std::size_t kMaxIdBytes = 128;

bool IsIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// The id is a view into the parsed text, so it must be copied before that text goes.
struct Line {
    std::string_view id;
    int64_t best = 0;
};

std::optional<Line> ReadLine(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);  // written on another system
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos || space > kMaxIdBytes) return std::nullopt;
    const std::string_view id = line.substr(0, space);
    const std::string_view number = line.substr(space + 1);
    if (!std::all_of(id.begin(), id.end(), IsIdChar) || number.empty() || number[0] == '-' || number[0] == '+') {
        return std::nullopt;
    }
    int64_t best = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), best);
    // The number must fill the rest of the line: "12x" and "1 2" stop early, and one too large for
    // 64 bits gives an error.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return Line{id, best};
}

}  // namespace

ScoresFile ScoresFile::Parse(std::string_view text) {
    ScoresFile file;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines are skipped, so the numbers match those an editor shows.
        ++number;
        if (line.empty() || line == "\r") continue;
        const std::optional<Line> read = ReadLine(line);
        if (!read) {
            file.unreadableLines.push_back(number);
            continue;
        }
        auto [at, added] = file.best.try_emplace(std::string(read->id), read->best);
        // A board listed twice keeps its higher score: 300 and then 200 leaves 300.
        if (!added) at->second = std::max(at->second, read->best);
    }
    return file;
}

std::string ScoresFile::Text(const Scores& best) {
    std::string text;
    for (const auto& [id, score] : best) text += id + " " + std::to_string(score) + "\n";
    return text;
}

}  // namespace platform
