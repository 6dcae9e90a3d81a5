#pragma once
// PostgreSQL, for when one machine is not enough: any number of server processes on one
// database serve the same boards, since everything durable is in the database.
#include <memory>

#include "server/store/ConnectionPool.h"
#include "server/store/RankSnapshot.h"
#include "server/store/TopPageCache.h"
#include "server/store/Store.h"

namespace srv {

class PostgresConnection;

class PostgresStore : public Store {
public:
    PostgresStore(const std::string& uri, int connections, RankTuning tuning = {});
    ~PostgresStore() override;

    std::string Kind() const override { return "postgresql"; }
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
    ConnectionPool<PostgresConnection> pool_;
};

}  // namespace srv
