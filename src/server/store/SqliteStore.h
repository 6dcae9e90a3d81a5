#pragma once
// The embedded default: one SQLite file in WAL mode, nothing to install or start. Readers run
// in parallel on their own connections; writes take turns on one writer connection, which is
// what SQLite does anyway, without its busy-wait.
#include <memory>
#include <mutex>

#include "server/store/ConnectionPool.h"
#include "server/store/RankSnapshot.h"
#include "server/store/TopPageCache.h"
#include "server/store/Store.h"

namespace srv {

class SqliteConnection;

class SqliteStore : public Store {
public:
    SqliteStore(const std::string& path, int readers, RankTuning tuning = {});
    ~SqliteStore() override;

    std::string Kind() const override { return "sqlite"; }
    bool Healthy() override;
    int64_t CreatePlayer(const std::string& name, const std::string& tokenHash) override;
    std::optional<PlayerRecord> FindPlayer(int64_t id) override;
    void RenamePlayer(int64_t id, const std::string& name) override;
    ReportOutcome Report(const std::string& board, const std::string& week, int64_t playerId, int64_t value,
                         int64_t atMicros) override;
    Standing Top(const std::string& board, const std::string& period, int limit) override;
    Standing Around(const std::string& board, const std::string& period, int64_t playerId, int around) override;

private:
    RankSnapshot ranks_;
    TopPageCache pages_;
    std::mutex writeMutex_;
    std::unique_ptr<SqliteConnection> writer_;
    ConnectionPool<SqliteConnection> readers_;
};

}  // namespace srv
