#pragma once
// The text of the local game services' file of best scores: one line per board,
// "<board id> <best score>", a board id being one word and a score a whole number from 0.
// Reading is strict line by line: a line that is not exactly that is not read, and its
// number is kept so the caller can say so and keep the file aside before rewriting it.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScoresFile {
    using Scores = std::map<std::string, int64_t, std::less<>>;

    Scores best;                       // the best of the readable lines, per board
    std::vector<int> unreadableLines;  // counted from 1, in order

    static ScoresFile Parse(std::string_view text);
    static std::string Text(const Scores& best);
};

}  // namespace platform
