#include "server/store/RankSnapshot.h"

#include <algorithm>
#include <chrono>

#include "server/store/BoardSql.h"

namespace srv {
namespace {

int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t Count(SqlConnection& db, const char* sql, const std::vector<SqlValue>& params) {
    return std::stoll(db.Query(sql, params).at(0).at(0));
}

}  // namespace

std::shared_ptr<const RankSnapshot::Copy> RankSnapshot::BigWindow(SqlConnection& db, const std::string& board,
                                                                  const std::string& period) {
    const std::string key = board + '\n' + period;
    std::shared_ptr<const Copy> copy;
    {
        std::lock_guard lock(mutex_);
        auto it = copies_.find(key);
        if (it != copies_.end()) copy = it->second;
        const bool fresh = copy && NowMicros() - copy->takenAt < tuning_.maxAgeMicros;
        // An old copy still answers while one request takes the next; before the first copy
        // exists, the others count as for a small board.
        if (fresh || refreshing_[key]) return copy;
        refreshing_[key] = true;
    }
    std::shared_ptr<const Copy> next;
    try {
        if (!copy && Count(db, sql::kCountPlayers, {board, period}) < tuning_.exactBelow) {
            std::lock_guard lock(mutex_);
            refreshing_[key] = false;
            return nullptr;
        }
        auto taken = std::make_shared<Copy>();
        taken->takenAt = NowMicros();
        taken->negValues = db.QueryIntegers(sql::kAllValues, {board, period});
        if (static_cast<int64_t>(taken->negValues.size()) >= tuning_.exactBelow / 2) next = std::move(taken);
    } catch (...) {
        std::lock_guard lock(mutex_);
        refreshing_[key] = false;
        throw;
    }
    std::lock_guard lock(mutex_);
    refreshing_[key] = false;
    // A board that shrank back (a new day's board never does; a test's may) is counted again.
    if (next)
        copies_[key] = next;
    else
        copies_.erase(key);
    return next;
}

int64_t RankSnapshot::Copy::Better(int64_t negValue) const {
    return std::lower_bound(negValues.begin(), negValues.end(), negValue) - negValues.begin();
}

}  // namespace srv
