#pragma once
// The embedded default: one SQLite file in WAL mode, nothing to install or start. Readers run
// in parallel on their own connections; writes take turns on one writer connection, which is
// what SQLite does anyway, without its busy-wait.
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/store/ConnectionPool.h"
#include "server/store/SqlStore.h"

namespace srv {

class SqliteConnection;

class SqliteStore : public SqlStore {
public:
    SqliteStore(const std::string& path, int readers, RankTuning tuning = {});
    ~SqliteStore() override;

    std::string Kind() const override { return "sqlite"; }
    int64_t CreatePlayer(const std::string& name, const std::string& tokenHash) override;
    ReportOutcome Report(const std::string& board, const std::string& week, int64_t playerId, int64_t value,
                         int64_t atMicros) override;

protected:
    void WithReader(const Work& work) override;
    void WithWriter(const Work& work) override;

private:
    struct PendingReport {
        const std::string& board;
        const std::string& week;
        int64_t playerId, value, atMicros;
        ReportOutcome out{};
        std::exception_ptr error{};
        bool done = false;
    };
    void WriteBatch(const std::vector<PendingReport*>& batch);
    ReportOutcome WriteOne(const PendingReport& p);

    std::mutex queueMutex_;
    std::condition_variable written_;
    std::vector<PendingReport*> queue_;
    bool writing_ = false;
    std::mutex writeMutex_;
    std::unique_ptr<SqliteConnection> writer_;
    ConnectionPool<SqliteConnection> readers_;
    // Copies the WAL back into the database file beside the writer, never on a report's way.
    std::unique_ptr<SqliteConnection> checkpointer_;
    std::mutex stopMutex_;
    std::condition_variable stopping_;
    bool stop_ = false;
    std::thread checkpoints_;
};

}  // namespace srv
