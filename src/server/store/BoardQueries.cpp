#include "server/store/BoardQueries.h"

#include <algorithm>

#include "server/store/BoardSql.h"

namespace srv::board_queries {
namespace {

int64_t Int(const std::string& text) { return std::stoll(text); }

// Rows of (player_id, name, value) become entries ranked from `firstRank` on, `step` apart.
std::vector<Entry> Ranked(const std::vector<SqlRow>& rows, int64_t firstRank, int64_t step) {
    std::vector<Entry> out;
    out.reserve(rows.size());
    int64_t rank = firstRank;
    for (const SqlRow& r : rows) {
        out.push_back(Entry{rank, Int(r[0]), r[1], Int(r[2])});
        rank += step;
    }
    return out;
}

}  // namespace

std::optional<PlayerRecord> FindPlayer(SqlConnection& db, int64_t id) {
    std::vector<SqlRow> rows = db.Query(sql::kFindPlayer, {id});
    if (rows.empty()) return std::nullopt;
    return PlayerRecord{id, rows[0][0], rows[0][1]};
}

void RenamePlayer(SqlConnection& db, int64_t id, const std::string& name) {
    db.Query(sql::kRenamePlayer, {name, id});
}

Standing Top(SqlConnection& db, RankSnapshot& ranks, TopPageCache& pages, const std::string& board,
             const std::string& period, int limit) {
    if (std::optional<Standing> kept = pages.Find(board, period, limit)) return *kept;
    Standing page;
    page.players = ranks.Players(db, board, period);
    page.entries = Ranked(db.Query(sql::kTop, {board, period, int64_t{TopPageCache::kPageSize}}), 1, 1);
    pages.Keep(board, period, page);
    page.entries.resize(std::min(page.entries.size(), static_cast<size_t>(limit)));
    return page;
}

Standing Around(SqlConnection& db, RankSnapshot& ranks, const std::string& board, const std::string& period,
                int64_t playerId, int around) {
    Standing s;
    s.players = ranks.Players(db, board, period);
    std::vector<SqlRow> mine = db.Query(sql::kMine, {board, period, playerId});
    if (mine.empty()) return s;
    const int64_t neg = Int(mine[0][0]);
    const int64_t at = Int(mine[0][1]);
    const int64_t rank = 1 + ranks.Ahead(db, board, period, neg, at, playerId);
    std::optional<PlayerRecord> me = FindPlayer(db, playerId);
    s.me = Entry{rank, playerId, me ? me->name : std::string(), -neg};

    std::vector<Entry> above = Ranked(db.Query(sql::kAbove, {board, period, neg, at, playerId, int64_t{around}}),
                                      rank - 1, -1);
    std::reverse(above.begin(), above.end());
    std::vector<Entry> below = Ranked(db.Query(sql::kBelow, {board, period, neg, at, playerId, int64_t{around}}),
                                      rank + 1, 1);
    s.entries = std::move(above);
    s.entries.push_back(*s.me);
    s.entries.insert(s.entries.end(), below.begin(), below.end());
    return s;
}

}  // namespace srv::board_queries
