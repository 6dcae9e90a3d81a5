#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace srv {
namespace {
// Past this many keys the buckets that have filled up again are dropped: a full bucket is
// the same as no bucket, so forgetting it changes no answer.
constexpr size_t kPruneAbove = 100'000;
}  // namespace

int RateLimiter::Take(const std::string& key, int64_t nowMicros) {
    if (perSecond_ <= 0) return 0;
    std::lock_guard lock(mutex_);
    if (buckets_.size() > kPruneAbove) ForgetFullBuckets(nowMicros);
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, nowMicros});
    Bucket& b = it->second;
    if (!fresh) {
        const double elapsed = std::max<int64_t>(0, nowMicros - b.at) / 1e6;
        b.tokens = std::min(burst_, b.tokens + elapsed * perSecond_);
        b.at = nowMicros;
    }
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return 0;
    }
    return std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / perSecond_)));
}

void RateLimiter::ForgetFullBuckets(int64_t nowMicros) {
    std::erase_if(buckets_, [&](const auto& kv) {
        return kv.second.tokens + (nowMicros - kv.second.at) / 1e6 * perSecond_ >= burst_;
    });
}

}  // namespace srv
