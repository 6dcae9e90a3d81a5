#pragma once
// The statements both databases run alike, in PostgreSQL's $N placeholders (the SQLite store
// turns them into ?N). An entry keeps the negated value, so that one ascending key
// (neg_value, reached_at, player_id) orders a board best first, ties to whoever reached the
// value first, and a row comparison on the index answers "who is ahead of me".
namespace srv::sql {

inline constexpr const char* kCreateEntries =
    "CREATE TABLE IF NOT EXISTS entries ("
    " board TEXT NOT NULL, period TEXT NOT NULL, player_id BIGINT NOT NULL,"
    " neg_value BIGINT NOT NULL, reached_at BIGINT NOT NULL,"
    " PRIMARY KEY (board, period, player_id))";
inline constexpr const char* kCreateRankIndex =
    "CREATE INDEX IF NOT EXISTS entries_rank ON entries (board, period, neg_value, reached_at, player_id)";

inline constexpr const char* kFindPlayer = "SELECT name, token_hash FROM players WHERE id = $1";
inline constexpr const char* kRenamePlayer = "UPDATE players SET name = $1 WHERE id = $2";
inline constexpr const char* kCountPlayers = "SELECT count(*) FROM entries WHERE board = $1 AND period = $2";
inline constexpr const char* kTop =
    "SELECT e.player_id, p.name, -e.neg_value FROM entries e JOIN players p ON p.id = e.player_id"
    " WHERE e.board = $1 AND e.period = $2 ORDER BY e.neg_value, e.reached_at, e.player_id LIMIT $3";
inline constexpr const char* kMine =
    "SELECT e.neg_value, e.reached_at, p.name FROM entries e JOIN players p ON p.id = e.player_id"
    " WHERE e.board = $1 AND e.period = $2 AND e.player_id = $3";
inline constexpr const char* kMineAndTiesAhead =
    "SELECT e.neg_value, e.reached_at, p.name, (SELECT count(*) FROM entries t WHERE t.board = e.board"
    " AND t.period = e.period AND t.neg_value = e.neg_value AND (t.reached_at, t.player_id) < (e.reached_at, "
    "e.player_id))"
    " FROM entries e JOIN players p ON p.id = e.player_id WHERE e.board = $1 AND e.period = $2 AND e.player_id = $3";
inline constexpr const char* kAhead =
    "SELECT count(*) FROM entries WHERE board = $1 AND period = $2"
    " AND (neg_value, reached_at, player_id) < ($3, $4, $5)";
inline constexpr const char* kAllValues =
    "SELECT neg_value FROM entries WHERE board = $1 AND period = $2 ORDER BY neg_value";
// Up to $6 players just ahead of ($3, $4, $5) and up to $6 just behind, in one round trip;
// the caller puts them in order by their key.
inline constexpr const char* kNeighbours =
    "SELECT * FROM (SELECT e.player_id, p.name, e.neg_value, e.reached_at FROM entries e"
    " JOIN players p ON p.id = e.player_id WHERE e.board = $1 AND e.period = $2"
    " AND (e.neg_value, e.reached_at, e.player_id) < ($3, $4, $5)"
    " ORDER BY e.neg_value DESC, e.reached_at DESC, e.player_id DESC LIMIT $6) AS ahead"
    " UNION ALL SELECT * FROM (SELECT e.player_id, p.name, e.neg_value, e.reached_at FROM entries e"
    " JOIN players p ON p.id = e.player_id WHERE e.board = $1 AND e.period = $2"
    " AND (e.neg_value, e.reached_at, e.player_id) > ($3, $4, $5)"
    " ORDER BY e.neg_value, e.reached_at, e.player_id LIMIT $6) AS behind";

}  // namespace srv::sql
