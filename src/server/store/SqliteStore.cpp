/*
 * Serves players and board reports from one SQLite file, through connections that each cache their
 * prepared statements. Reports queue up, and one of the waiting callers writes the whole queue as
 * a single transaction; other writes use the same connection under writeMutex_. Reads run on
 * pooled connections, while a background thread copies the WAL into the database file. A failure
 * in SQLite surfaces as StoreUnavailable, and a committed report also drops the cached top pages
 * it could change.
 */
#include "server/store/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <unordered_map>

#include "server/store/BoardSql.h"

namespace srv {
namespace {

// Our statements are written with PostgreSQL's $N; SQLite numbers its parameters ?N.
std::string SqliteDialect(const char* sql) {
    // Every dollar sign is replaced, so $2 becomes ?2; a statement must not carry one inside a
    // string literal.
    std::string s(sql);
    for (char& c : s)
        if (c == '$') c = '?';
    return s;
}

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
    " token_hash TEXT NOT NULL, created_at INTEGER NOT NULL)",
    sql::kCreateEntries,
    sql::kCreateRankIndex,
};

// A report keeps the better value: the row is written only when the value is higher, and the
// reached time moves with it, so an equal value keeps the earlier time.
constexpr const char* kUpsert =
    "INSERT INTO entries (board, period, player_id, neg_value, reached_at) VALUES ($1, $2, $3, $4, $5)"
    " ON CONFLICT (board, period, player_id) DO UPDATE SET neg_value = excluded.neg_value,"
    " reached_at = excluded.reached_at WHERE excluded.neg_value < entries.neg_value";
// Values are stored negated, so the minus sign here turns a stored -700 back into 700.
constexpr const char* kBothWindows =
    "SELECT period, -neg_value FROM entries WHERE board = $1 AND player_id = $2 AND period IN ('', $3)";
constexpr std::chrono::milliseconds kCheckpointEvery{250};
constexpr const char* kCreatePlayer =
    "INSERT INTO players (name, token_hash, created_at) VALUES ($1, $2, $3) RETURNING id";

}  // namespace

class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& path) {
        // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must never use
        // one connection at the same time.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle, which holds the message and has to be
            // closed; the message is copied first because closing frees it.
            std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreUnavailable("cannot open " + path + ": " + why);
        }
        // A statement that meets another connection's lock retries for up to 5 seconds before it
        // fails as busy.
        sqlite3_busy_timeout(db_, 5000);
        // WAL with NORMAL keeps every committed transaction through a crash or a kill of the
        // process; only a power cut can take the last ones (docs/services.md).
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
    }
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string why = error ? error : "unknown error";
            sqlite3_free(error);
            throw StoreUnavailable(why);
        }
    }

    std::vector<SqlRow> Query(const char* sql, const std::vector<SqlValue>& params) override {
        std::vector<SqlRow> rows;
        Run(sql, params, [&](sqlite3_stmt* stmt) {
            SqlRow row;
            for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c) {
                // The text belongs to SQLite and lasts only until the next step, so it is copied
                // into the row; a NULL column becomes an empty string.
                const unsigned char* text = sqlite3_column_text(stmt, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        });
        return rows;
    }

    std::vector<int64_t> QueryIntegers(const char* sql, const std::vector<SqlValue>& params) override {
        std::vector<int64_t> values;
        // Only the first column of each row is read.
        Run(sql, params, [&](sqlite3_stmt* stmt) { values.push_back(sqlite3_column_int64(stmt, 0)); });
        return values;
    }

    // Counts the rows written by the last completed insert, update or delete, so it must be read
    // before the next write on this connection.
    int64_t Changes() const { return sqlite3_changes64(db_); }

private:
    template <typename OnRow>
    void Run(const char* sql, const std::vector<SqlValue>& params, OnRow onRow) {
        sqlite3_stmt* stmt = Prepared(sql);
        for (size_t i = 0; i < params.size(); ++i) {
            // SQLite counts parameters from 1, so params[0] binds to ?1.
            const int at = static_cast<int>(i) + 1;
            if (const int64_t* n = std::get_if<int64_t>(&params[i]))
                sqlite3_bind_int64(stmt, at, *n);
            else {
                const std::string& s = std::get<std::string>(params[i]);
                sqlite3_bind_text(stmt, at, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
        // The statement stays in the cache, so it is reset even after a failure; SQLite rejects
        // new bindings on a statement that was stepped and not reset.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) throw StoreUnavailable(sqlite3_errmsg(db_));
    }

    sqlite3_stmt* Prepared(const char* sql) {
        // The key is the address of the text, not its content. Callers must pass constants that
        // outlive the connection, since other text at a reused address would run the old
        // statement.
        auto it = statements_.find(sql);
        if (it != statements_.end()) return it->second;
        sqlite3_stmt* stmt = nullptr;
        std::string text = SqliteDialect(sql);
        if (sqlite3_prepare_v3(db_, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            throw StoreUnavailable(sqlite3_errmsg(db_));
        statements_.emplace(sql, stmt);
        return stmt;
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

SqliteStore::SqliteStore(const std::string& path, int readers, RankTuning tuning)
    : SqlStore(tuning), writer_(std::make_unique<SqliteConnection>(path)) {
    // The tables are created before the other connections open, so those find a complete schema.
    for (const char* statement : kSchema) writer_->Exec(statement);
    // Without automatic checkpoints a commit on the writer only appends to the WAL and never pays
    // for copying it back.
    writer_->Exec("PRAGMA wal_autocheckpoint=0");
    for (int i = 0; i < readers; ++i) readers_.Add(std::make_unique<SqliteConnection>(path));
    checkpointer_ = std::make_unique<SqliteConnection>(path);
    // The thread starts last, because it uses checkpointer_ at once.
    checkpoints_ = std::thread([this] {
        std::unique_lock lock(stopMutex_);
        while (!stopping_.wait_for(lock, kCheckpointEvery, [this] { return stop_; })) {
            try {
                // PASSIVE copies what it can without waiting for readers or the writer. stopMutex_
                // stays held meanwhile, so the destructor waits for a running checkpoint.
                checkpointer_->Exec("PRAGMA wal_checkpoint(PASSIVE)");
            } catch (const StoreUnavailable&) {
                // Busy or failing now; the next round tries again, and the WAL keeps every commit.
            }
        }
    });
}

SqliteStore::~SqliteStore() {
    {
        std::lock_guard lock(stopMutex_);
        stop_ = true;
    }
    stopping_.notify_all();
    // The thread must end before the members it uses are destroyed, and destroying a joinable
    // std::thread would terminate the process.
    checkpoints_.join();
}

int64_t SqliteStore::CreatePlayer(const std::string& name, const std::string& tokenHash) {
    std::lock_guard lock(writeMutex_);
    const int64_t now = static_cast<int64_t>(time(nullptr));
    // SQLite assigns the id, and RETURNING hands it back as the single row's only column.
    return std::stoll(writer_->Query(kCreatePlayer, {name, tokenHash, now}).at(0).at(0));
}

// Reports that arrive while one is being written go into the next transaction together
// (a group commit): one commit, one WAL append, for all of them. Each has a savepoint of its
// own, so a failing report is undone alone; nobody is answered before the commit.
ReportOutcome SqliteStore::Report(const std::string& board, const std::string& week, int64_t playerId, int64_t value,
                                  int64_t atMicros) {
    // This lives on the caller's stack and the queue holds a pointer to it, which is valid because
    // the call does not return before done is set.
    PendingReport mine{board, week, playerId, value, atMicros};
    std::unique_lock lock(queueMutex_);
    queue_.push_back(&mine);
    while (!mine.done) {
        // The first caller to find nobody writing writes for all. If B and C queue up while A
        // writes, both wake afterwards; one takes the batch of two and the other waits for it.
        if (!writing_) {
            writing_ = true;
            std::vector<PendingReport*> batch;
            batch.swap(queue_);
            // The queue is unlocked during the write so that further reports can join the next
            // batch.
            lock.unlock();
            WriteBatch(batch);
            lock.lock();
            for (PendingReport* p : batch) p->done = true;
            writing_ = false;
            written_.notify_all();
        } else {
            written_.wait(lock);
        }
    }
    if (mine.error) std::rethrow_exception(mine.error);
    return mine.out;
}

void SqliteStore::WriteBatch(const std::vector<PendingReport*>& batch) {
    std::lock_guard lock(writeMutex_);
    try {
        // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here
        // and not in the middle of the batch.
        writer_->Exec("BEGIN IMMEDIATE");
        for (PendingReport* p : batch) {
            writer_->Exec("SAVEPOINT report");
            try {
                p->out = WriteOne(*p);
                writer_->Exec("RELEASE report");
            } catch (...) {
                p->error = std::current_exception();
                // ROLLBACK TO undoes the report's changes but leaves the savepoint open; the
                // RELEASE after it removes it.
                writer_->Exec("ROLLBACK TO report");
                writer_->Exec("RELEASE report");
            }
        }
        writer_->Exec("COMMIT");
    } catch (...) {
        // The statement's own fault is the one to report; a failed rollback adds nothing.
        try {
            writer_->Exec("ROLLBACK");
        } catch (const StoreUnavailable&) {}
        // Without a commit nothing was stored, so every report of the batch fails, including those
        // that had already succeeded.
        for (PendingReport* p : batch) p->error = std::current_exception();
        return;
    }
    // Pages are dropped only after the commit, and only for reports that were stored.
    for (PendingReport* p : batch)
        if (!p->error) pages_.Reported(p->board, p->value);
}

ReportOutcome SqliteStore::WriteOne(const PendingReport& p) {
    ReportOutcome out;
    for (const std::string& period : {std::string(), p.week}) {
        writer_->Query(kUpsert, {p.board, period, p.playerId, -p.value, p.atMicros});
        // One window is enough: with 900 as the all-time value and no entry this week, a report of
        // 700 changes only the week and still counts as improved.
        out.improved = out.improved || writer_->Changes() > 0;
    }
    // Reading back gives the standing values even when the report changed nothing: 700 reported
    // against a stored 900 returns 900.
    for (const SqlRow& row : writer_->Query(kBothWindows, {p.board, p.playerId, p.week}))
        (row[0].empty() ? out.best : out.weekBest) = std::stoll(row[1]);
    return out;
}

void SqliteStore::WithReader(const Work& work) {
    auto db = readers_.Borrow();
    work(*db);
}

void SqliteStore::WithWriter(const Work& work) {
    // The mutex is not recursive, so work must not call CreatePlayer or Report on this store.
    std::lock_guard lock(writeMutex_);
    work(*writer_);
}

}  // namespace srv
