#pragma once
// The boards a server serves, by identifier, and their boards of the day
// ("<board>@YYYY-MM-DD"); the UTC calendar the windows and days are counted in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace srv {

enum class BoardKind { Score, Stage };

struct BoardConfig {
    std::string id;
    BoardKind kind = BoardKind::Score;
};

struct ResolvedBoard {
    BoardKind kind = BoardKind::Score;
    std::optional<int64_t> day;  // days since 1970-01-01 for a board of the day
};

class BoardCatalog {
public:
    explicit BoardCatalog(std::vector<BoardConfig> boards);
    // nullopt for an identifier that is neither a configured board nor one of its days.
    std::optional<ResolvedBoard> Resolve(std::string_view id) const;
    const std::vector<BoardConfig>& Boards() const { return boards_; }

private:
    std::vector<BoardConfig> boards_;
};

// "leaderboard_top_score:score" (or ":stage"); nullopt when malformed.
std::optional<BoardConfig> ParseBoardOption(std::string_view text);
std::vector<BoardConfig> DefaultBoards();

int64_t UtcDay(int64_t micros);
std::string DateText(int64_t day);                        // 2027-01-05
std::optional<int64_t> ParseDate(std::string_view text);  // strict YYYY-MM-DD of a real day
int64_t WeekStart(int64_t day);                           // the Monday on or before the day
std::string WeekPeriod(int64_t micros);                   // "w2027-01-04", the week's window key

}  // namespace srv
