/*
 * Runs each operation as a piece of work handed to WithReader or WithWriter, through which the
 * derived store supplies the connection. Results come back through captured variables, so the work
 * must be done before those calls return. Calls share the rank copies and the page cache, which is
 * why both are passed along with the connection.
 */
#include "server/store/SqlStore.h"

#include "server/store/BoardQueries.h"

namespace srv {

bool SqlStore::Healthy() {
    try {
        WithReader([](SqlConnection& db) { db.Query("SELECT 1", {}); });
        return true;
    } catch (const StoreUnavailable&) {
        return false;
    }
}

std::optional<PlayerRecord> SqlStore::FindPlayer(int64_t id) {
    std::optional<PlayerRecord> out;
    WithReader([&](SqlConnection& db) { out = board_queries::FindPlayer(db, id); });
    return out;
}

void SqlStore::RenamePlayer(int64_t id, const std::string& name) {
    WithWriter([&](SqlConnection& db) { board_queries::RenamePlayer(db, id, name); });
}

Standing SqlStore::Top(const std::string& board, const std::string& period, int limit) {
    Standing out;
    WithReader([&](SqlConnection& db) { out = board_queries::Top(db, ranks_, pages_, board, period, limit); });
    return out;
}

Standing SqlStore::Around(const std::string& board, const std::string& period, int64_t playerId, int around) {
    Standing out;
    WithReader([&](SqlConnection& db) { out = board_queries::Around(db, ranks_, board, period, playerId, around); });
    return out;
}

}  // namespace srv
