#pragma once
// PostgreSQL, for when one machine is not enough: any number of server processes on one
// database serve the same boards, since everything durable is in the database.
#include <memory>

#include "server/store/ConnectionPool.h"
#include "server/store/SqlStore.h"

namespace srv {

class PostgresConnection;

class PostgresStore : public SqlStore {
public:
    PostgresStore(const std::string& uri, int connections, RankTuning tuning = {});
    ~PostgresStore() override;

    std::string Kind() const override { return "postgresql"; }
    int64_t CreatePlayer(const std::string& name, const std::string& tokenHash) override;
    ReportOutcome Report(const std::string& board, const std::string& week, int64_t playerId, int64_t value,
                         int64_t atMicros) override;

protected:
    void WithReader(const Work& work) override;
    void WithWriter(const Work& work) override;

private:
    ConnectionPool<PostgresConnection> pool_;
};

}  // namespace srv
