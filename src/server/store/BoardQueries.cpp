/*
 * Turns rows of the shared SQL into player records and board standings. Top answers from the page
 * cache when it can and fills it when it cannot; Around finds the caller's entry, works out its
 * rank and numbers the neighbours from there. Both take the number of players from the rank copy
 * if the window has one, so on a big board that total can be as old as the copy. The connection,
 * the copies and the cache belong to the caller.
 */
#include "server/store/BoardQueries.h"

#include <algorithm>
#include <tuple>

#include "server/store/BoardSql.h"

namespace srv::board_queries {
namespace {

int64_t Int(const std::string& text) { return std::stoll(text); }

int64_t Players(SqlConnection& db, const RankSnapshot::Copy* copy, const std::string& board,
                const std::string& period) {
    return copy ? static_cast<int64_t>(copy->negValues.size())
                : Int(db.Query(sql::kCountPlayers, {board, period}).at(0).at(0));
}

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

void RenamePlayer(SqlConnection& db, int64_t id, const std::string& name) { db.Query(sql::kRenamePlayer, {name, id}); }

Standing Top(SqlConnection& db, RankSnapshot& ranks, TopPageCache& pages, const std::string& board,
             const std::string& period, int limit) {
    if (std::optional<Standing> kept = pages.Find(board, period, limit)) return *kept;
    Standing page;
    page.players = Players(db, ranks.BigWindow(db, board, period).get(), board, period);
    // Reads a full page whatever the limit, so the page kept can serve other limits as well.
    page.entries = Ranked(db.Query(sql::kTop, {board, period, int64_t{TopPageCache::kPageSize}}), 1, 1);
    pages.Keep(board, period, page);
    // Cut only after Keep, or the cache would hold a short page. The min matters because resize
    // also grows: with 12 entries and a limit of 50 it would add 38 blank ones.
    page.entries.resize(std::min(page.entries.size(), static_cast<size_t>(limit)));
    return page;
}

Standing Around(SqlConnection& db, RankSnapshot& ranks, const std::string& board, const std::string& period,
                int64_t playerId, int around) {
    Standing s;
    // Holding the shared_ptr keeps this copy alive even if another request replaces it meanwhile.
    const std::shared_ptr<const RankSnapshot::Copy> copy = ranks.BigWindow(db, board, period);
    s.players = Players(db, copy.get(), board, period);
    // On a big board: the copy counts the better values, the database the ties ahead, in the
    // same statement that reads the caller's entry. On a small one the database counts all.
    std::vector<SqlRow> mine = db.Query(copy ? sql::kMineAndTiesAhead : sql::kMine, {board, period, playerId});
    // A player without an entry here gets the player count alone, with no rank and no neighbours.
    if (mine.empty()) return s;
    const int64_t neg = Int(mine[0][0]);
    const int64_t at = Int(mine[0][1]);
    // With a copy of -90, -70, -50, -50 and a caller at -50, Better gives 2; one tie reached
    // earlier makes 3 ahead, so rank 4. Column 3 exists only in kMineAndTiesAhead.
    const int64_t ahead = copy ? copy->Better(neg) + Int(mine[0][3])
                               : Int(db.Query(sql::kAhead, {board, period, neg, at, playerId}).at(0).at(0));
    const int64_t rank = 1 + ahead;
    s.me = Entry{rank, playerId, mine[0][2], -neg};

    struct Neighbour {
        std::tuple<int64_t, int64_t, int64_t> key;  // (neg_value, reached_at, player_id)
        std::string name;
    };
    std::vector<Neighbour> near;
    for (const SqlRow& r : db.Query(sql::kNeighbours, {board, period, neg, at, playerId, int64_t{around}}))
        near.push_back(Neighbour{{Int(r[2]), Int(r[3]), Int(r[0])}, r[1]});
    // The query's strict comparisons leave the caller out, so the caller is added here.
    near.push_back(Neighbour{{neg, at, playerId}, s.me->name});
    std::sort(near.begin(), near.end(), [](const Neighbour& a, const Neighbour& b) { return a.key < b.key; });
    const auto mePosition =
        std::find_if(near.begin(), near.end(), [&](const Neighbour& n) { return std::get<2>(n.key) == playerId; });
    // Counts back from the caller: at rank 7 with two neighbours ahead, the list starts at rank 5.
    int64_t r = rank - (mePosition - near.begin());
    for (const Neighbour& n : near) s.entries.push_back(Entry{r++, std::get<2>(n.key), n.name, -std::get<0>(n.key)});
    return s;
}

}  // namespace srv::board_queries
