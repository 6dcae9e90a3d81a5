#pragma once
// Token buckets by key (an address, a player): `perSecond` requests a second on average, up
// to `burst` at once. Kept in this process only: with several servers each counts its own.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace srv {

class RateLimiter {
public:
    // perSecond 0 turns the limit off.
    RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
    // 0 when the request may go ahead (and is counted), else whole seconds to wait (≥ 1).
    int Take(const std::string& key, int64_t nowMicros);

private:
    struct Bucket {
        double tokens;
        int64_t at;
    };
    void ForgetFullBuckets(int64_t nowMicros);

    const double perSecond_;
    const double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace srv
