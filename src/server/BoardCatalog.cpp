/*
 * Decides which board ids exist and does the UTC calendar arithmetic behind boards of the day and
 * weekly periods. An id is a configured base, optionally followed by "@" and a date, which Resolve
 * splits and checks. Times come in as microseconds since 1970 and are reduced to day numbers, from
 * which week starts and date texts are made.
 */
#include "server/BoardCatalog.h"

#include <chrono>
#include <cstdio>

namespace srv {
namespace {

constexpr size_t kBoardIdMax = 64;
constexpr int64_t kMicrosPerDay = 86'400'000'000;

// Leaves out "@" and ":", which Resolve and ParseBoardOption use as separators.
bool ValidBoardId(std::string_view id) {
    if (id.empty() || id.size() > kBoardIdMax) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

BoardCatalog::BoardCatalog(std::vector<BoardConfig> boards) : boards_(std::move(boards)) {}

// Any real calendar date is accepted here; whether that day still takes reports is for the caller
// to check. "x@" fails, because an empty date does not parse.
std::optional<ResolvedBoard> BoardCatalog::Resolve(std::string_view id) const {
    const size_t at = id.find('@');
    std::string_view base = id.substr(0, at);
    ResolvedBoard out;
    if (at != std::string_view::npos) {
        out.day = ParseDate(id.substr(at + 1));
        if (!out.day) return std::nullopt;
    }
    for (const BoardConfig& b : boards_)
        if (b.id == base) {
            out.kind = b.kind;
            return out;
        }
    return std::nullopt;
}

std::optional<BoardConfig> ParseBoardOption(std::string_view text) {
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view id = text.substr(0, colon), kind = text.substr(colon + 1);
    if (!ValidBoardId(id)) return std::nullopt;
    if (kind == "score") return BoardConfig{std::string(id), BoardKind::Score};
    if (kind == "stage") return BoardConfig{std::string(id), BoardKind::Stage};
    return std::nullopt;
}

std::vector<BoardConfig> DefaultBoards() {
    return {{"leaderboard_top_score", BoardKind::Score}, {"leaderboard_top_stage", BoardKind::Stage}};
}

int64_t UtcDay(int64_t micros) {
    // Rounds down for times before 1970 as well: -1 gives day -1, where plain division would give
    // 0.
    return micros >= 0 ? micros / kMicrosPerDay : -((-micros + kMicrosPerDay - 1) / kMicrosPerDay);
}

std::string DateText(int64_t day) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{days{day}}};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return buf;
}

std::optional<int64_t> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            parts[p] = parts[p] * 10 + (text[i] - '0');
        }
    using namespace std::chrono;
    const year_month_day ymd{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                             day{static_cast<unsigned>(parts[2])}};
    // Digits alone are not enough: February 30 gets this far and is refused here.
    if (!ymd.ok()) return std::nullopt;
    return sys_days{ymd}.time_since_epoch().count();
}

// Day 0 gives 3 days since Monday and so -3. The second + 7 and % 7 keep negative days right: day
// -4, a Sunday, gives 6 and so -10.
int64_t WeekStart(int64_t day) {
    // 1970-01-01 was a Thursday: (day + 3) mod 7 counts days since Monday.
    const int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
    return day - sinceMonday;
}

// The "w" prefix keeps a week's key apart from the empty period that stands for all time.
std::string WeekPeriod(int64_t micros) {
    std::string period = "w";
    return period += DateText(WeekStart(UtcDay(micros)));
}

}  // namespace srv
