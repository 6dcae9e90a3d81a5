/*
 * Keeps players and boards in PostgreSQL through libpq. The constructor creates the tables on a
 * first connection and then fills the pool; each operation borrows a connection and returns it
 * when its lease ends, also when a query throws. Queries with parameters go through Execute, which
 * prepares a statement once per connection and turns errors into StoreUnavailable. After an error
 * the connection is reopened if it was lost, so the pool keeps its size.
 */
#include "server/store/PostgresStore.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "server/store/BoardSql.h"

namespace srv {
namespace {

// Run in this order at each start: the index needs its table, and IF NOT EXISTS leaves present
// tables as they are.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL,"
    " token_hash TEXT NOT NULL, created_at BIGINT NOT NULL)",
    sql::kCreateEntries,
    sql::kCreateRankIndex,
};

// Both windows in one statement, so one round trip and one transaction. A row is rewritten
// only when the value is higher; "improved" counts the rows written, and the final select
// reads what the two windows hold afterwards.
constexpr const char* kReport =
    "WITH upserted AS ("
    " INSERT INTO entries (board, period, player_id, neg_value, reached_at)"
    " VALUES ($1, '', $3, $4, $5), ($1, $2, $3, $4, $5)"
    " ON CONFLICT (board, period, player_id) DO UPDATE SET neg_value = excluded.neg_value,"
    " reached_at = excluded.reached_at WHERE excluded.neg_value < entries.neg_value"
    " RETURNING period, neg_value)"
    " SELECT (SELECT count(*) FROM upserted),"
    " COALESCE((SELECT -neg_value FROM upserted WHERE period = ''),"
    "          (SELECT -neg_value FROM entries WHERE board = $1 AND period = '' AND player_id = $3)),"
    " COALESCE((SELECT -neg_value FROM upserted WHERE period = $2),"
    "          (SELECT -neg_value FROM entries WHERE board = $1 AND period = $2 AND player_id = $3))";
constexpr const char* kCreatePlayer =
    "INSERT INTO players (name, token_hash, created_at) VALUES ($1, $2, $3) RETURNING id";

}  // namespace

// One libpq session with the statements prepared on it. It has no lock of its own and relies on
// the pool lending it to one thread at a time.
class PostgresConnection : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& uri) : db_(PQconnectdb(uri.c_str())) {
        if (PQstatus(db_) != CONNECTION_OK) {
            // The message belongs to the connection, so it is copied before PQfinish frees it. The
            // destructor does not run when a constructor throws, hence the PQfinish here.
            std::string why = PQerrorMessage(db_);
            PQfinish(db_);
            throw StoreUnavailable("cannot connect to PostgreSQL: " + OneLine(why));
        }
    }
    ~PostgresConnection() override { PQfinish(db_); }

    // A NULL column comes back as an empty string, as PQgetvalue gives it.
    std::vector<SqlRow> Query(const char* sql, const std::vector<SqlValue>& params) override {
        PGresult* r = Execute(sql, params);
        std::vector<SqlRow> rows(static_cast<size_t>(PQntuples(r)));
        for (int i = 0; i < PQntuples(r); ++i)
            for (int c = 0; c < PQnfields(r); ++c) rows[static_cast<size_t>(i)].emplace_back(PQgetvalue(r, i, c));
        PQclear(r);
        return rows;
    }

    std::vector<int64_t> QueryIntegers(const char* sql, const std::vector<SqlValue>& params) override {
        PGresult* r = Execute(sql, params);
        std::vector<int64_t> values(static_cast<size_t>(PQntuples(r)));
        for (int i = 0; i < PQntuples(r); ++i)
            values[static_cast<size_t>(i)] = std::strtoll(PQgetvalue(r, i, 0), nullptr, 10);
        PQclear(r);
        return values;
    }

    void Exec(const char* sql) {
        PGresult* r = PQexec(db_, sql);
        // CREATE TABLE ends with COMMAND_OK, while the SELECT that takes the advisory lock returns
        // a row and ends with TUPLES_OK.
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        std::string why = ok ? "" : PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) throw StoreUnavailable(OneLine(why));
    }

private:
    // The result of a prepared statement; throws (and keeps nothing) on any error.
    PGresult* Execute(const char* sql, const std::vector<SqlValue>& params) {
        std::vector<std::string> text;
        text.reserve(params.size());
        for (const SqlValue& p : params)
            text.push_back(std::holds_alternative<int64_t>(p) ? std::to_string(std::get<int64_t>(p))
                                                              : std::get<std::string>(p));
        // These pointers lead into the strings of text, so they are taken once text is complete,
        // and text must outlive the call below.
        std::vector<const char*> values;
        for (const std::string& t : text) values.push_back(t.c_str());

        const std::string& name = Prepared(sql, static_cast<int>(params.size()));
        PGresult* r =
            PQexecPrepared(db_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            std::string why = PQresultErrorMessage(r);
            PQclear(r);
            // The failed statement is not run again; this only readies the connection for its next
            // borrower.
            Recover();
            throw StoreUnavailable(OneLine(why));
        }
        return r;
    }

    static std::string OneLine(std::string s) {
        for (char& c : s)
            if (c == '\n') c = ' ';
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    // Statements are found by the address of their SQL, not its text, so callers must pass
    // constants that stay in place; a reused buffer would run the wrong statement. Names count up
    // as s0, s1 and so on, and stay unique because entries are removed only all at once, with the
    // session.
    const std::string& Prepared(const char* sql, int params) {
        auto it = statements_.find(sql);
        if (it != statements_.end()) return it->second;
        std::string name = "s";
        name += std::to_string(statements_.size());
        PGresult* r = PQprepare(db_, name.c_str(), sql, params, nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        std::string why = ok ? "" : PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) {
            Recover();
            throw StoreUnavailable(OneLine(why));
        }
        return statements_.emplace(sql, std::move(name)).first->second;
    }

    // A broken connection (a restarted database) is opened again for the next request; its
    // prepared statements went with it.
    void Recover() {
        // An error in the SQL alone leaves the session usable, and its prepared statements stay.
        if (PQstatus(db_) == CONNECTION_OK) return;
        PQreset(db_);
        // Without this, the next query would name a statement the new session does not have. If
        // the reset itself failed, the next error brings another try.
        statements_.clear();
    }

    PGconn* db_;
    std::unordered_map<const char*, std::string> statements_;
};

PostgresStore::PostgresStore(const std::string& uri, int connections, RankTuning tuning) : SqlStore(tuning) {
    auto first = std::make_unique<PostgresConnection>(uri);
    // Two servers starting together on an empty database race to create the tables; the
    // advisory lock lets one create them while the other waits.
    first->Exec("SELECT pg_advisory_lock(727311)");
    // A throw here skips the unlock, but destroying the first connection ends its session, which
    // releases the lock.
    for (const char* statement : kSchema) first->Exec(statement);
    first->Exec("SELECT pg_advisory_unlock(727311)");
    pool_.Add(std::move(first));
    // Starts at 1 because the first connection is already in the pool.
    for (int i = 1; i < connections; ++i) pool_.Add(std::make_unique<PostgresConnection>(uri));
}

// Defined here because the header only declares PostgresConnection, and destroying the pool needs
// the full type.
PostgresStore::~PostgresStore() = default;

int64_t PostgresStore::CreatePlayer(const std::string& name, const std::string& tokenHash) {
    auto db = pool_.Borrow();
    // Whole seconds, unlike the microseconds that Report stores.
    const int64_t now = static_cast<int64_t>(time(nullptr));
    return std::stoll(db->Query(kCreatePlayer, {name, tokenHash, now}).at(0).at(0));
}

ReportOutcome PostgresStore::Report(const std::string& board, const std::string& week, int64_t playerId, int64_t value,
                                    int64_t atMicros) {
    auto db = pool_.Borrow();
    // The value is negated for storage: 120 over an earlier 100 compares -120 < -100 and is
    // written. An equal value is not, so the player keeps the earlier reached_at and the place
    // among ties.
    SqlRow row = db->Query(kReport, {board, week, playerId, -value, atMicros}).at(0);
    // Reached only once the statement has succeeded, so the page cache hears of no value that was
    // not stored.
    pages_.Reported(board, value);
    // Columns 1 and 2 are the all-time and the weekly best. Column 0 counts rows written, 0 to 2,
    // so a weekly best alone already counts as improved.
    return ReportOutcome{std::stoll(row[1]), std::stoll(row[2]), std::stoll(row[0]) > 0};
}

void PostgresStore::WithReader(const Work& work) {
    auto db = pool_.Borrow();
    work(*db);
}

// Every pooled connection can write, so there is nothing to tell apart.
void PostgresStore::WithWriter(const Work& work) { WithReader(work); }

}  // namespace srv
