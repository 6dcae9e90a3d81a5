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
    "SELECT neg_value, reached_at FROM entries WHERE board = $1 AND period = $2 AND player_id = $3";
inline constexpr const char* kAhead =
    "SELECT count(*) FROM entries WHERE board = $1 AND period = $2"
    " AND (neg_value, reached_at, player_id) < ($3, $4, $5)";
inline constexpr const char* kTiesAhead =
    "SELECT count(*) FROM entries WHERE board = $1 AND period = $2 AND neg_value = $3"
    " AND (reached_at, player_id) < ($4, $5)";
inline constexpr const char* kAllValues =
    "SELECT neg_value FROM entries WHERE board = $1 AND period = $2 ORDER BY neg_value";
inline constexpr const char* kAbove =
    "SELECT e.player_id, p.name, -e.neg_value FROM entries e JOIN players p ON p.id = e.player_id"
    " WHERE e.board = $1 AND e.period = $2 AND (e.neg_value, e.reached_at, e.player_id) < ($3, $4, $5)"
    " ORDER BY e.neg_value DESC, e.reached_at DESC, e.player_id DESC LIMIT $6";
inline constexpr const char* kBelow =
    "SELECT e.player_id, p.name, -e.neg_value FROM entries e JOIN players p ON p.id = e.player_id"
    " WHERE e.board = $1 AND e.period = $2 AND (e.neg_value, e.reached_at, e.player_id) > ($3, $4, $5)"
    " ORDER BY e.neg_value, e.reached_at, e.player_id LIMIT $6";

}  // namespace srv::sql
