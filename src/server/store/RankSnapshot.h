#pragma once
// Ranks on big boards without counting every row. Counting the players ahead of someone walks
// the index as far as their rank: fine for a few thousand entries, tens of milliseconds at a
// million. Past `exactBelow` entries a board's window is answered from a sorted copy of its
// values, taken again once it is `maxAgeMicros` old: the players ahead of a value are a
// binary search in it, the ties ahead an index count, the caller's own value always fresh.
// What other players reported since the copy was taken shows up within that age.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/store/SqlConnection.h"

namespace srv {

struct RankTuning {
    int64_t exactBelow = 20'000;
    int64_t maxAgeMicros = 30'000'000;
};

class RankSnapshot {
public:
    explicit RankSnapshot(RankTuning tuning = {}) : tuning_(tuning) {}

    struct Copy {
        std::vector<int64_t> negValues;  // ascending: best first
        int64_t takenAt = 0;
        // Entries in the copy with a better value than `negValue`.
        int64_t Better(int64_t negValue) const;
    };
    // The window's copy when it is big, taken again when old; null for a small window, which
    // is counted in the database instead.
    std::shared_ptr<const Copy> BigWindow(SqlConnection& db, const std::string& board, const std::string& period);

private:
    const RankTuning tuning_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Copy>> copies_;
    std::map<std::string, bool> refreshing_;
};

}  // namespace srv
