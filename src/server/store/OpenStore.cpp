/*
 * Picks the database from the start of the URL: SQLite gets what follows "sqlite:", PostgreSQL the
 * whole URL, and anything else throws, a bare "sqlite:" included.
 */
#include <stdexcept>

#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace srv {

std::unique_ptr<Store> OpenStore(const std::string& url, int connections, RankTuning tuning) {
    if (url.rfind("sqlite:", 0) == 0 && url.size() > 7)
        return std::make_unique<SqliteStore>(url.substr(7), connections, tuning);
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresStore>(url, connections, tuning);
    throw std::invalid_argument("--db takes sqlite:PATH or postgresql://…, not '" + url + "'");
}

}  // namespace srv
