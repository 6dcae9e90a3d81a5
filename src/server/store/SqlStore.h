#pragma once
// What the two SQL stores share: the account and board reads that are the same SQL on both,
// over a connection the database-specific store lends, and the per-process caches of big
// boards (RankSnapshot, TopPageCache).
#include <functional>

#include "server/store/RankSnapshot.h"
#include "server/store/SqlConnection.h"
#include "server/store/Store.h"
#include "server/store/TopPageCache.h"

namespace srv {

class SqlStore : public Store {
public:
    explicit SqlStore(RankTuning tuning) : ranks_(tuning) {}

    bool Healthy() override;
    std::optional<PlayerRecord> FindPlayer(int64_t id) override;
    void RenamePlayer(int64_t id, const std::string& name) override;
    Standing Top(const std::string& board, const std::string& period, int limit) override;
    Standing Around(const std::string& board, const std::string& period, int64_t playerId, int around) override;

protected:
    using Work = std::function<void(SqlConnection&)>;
    virtual void WithReader(const Work& work) = 0;
    virtual void WithWriter(const Work& work) = 0;

    RankSnapshot ranks_;
    TopPageCache pages_;
};

}  // namespace srv
