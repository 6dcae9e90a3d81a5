#include "server/store/TopPageCache.h"

namespace srv {

std::optional<Standing> TopPageCache::Find(const std::string& board, const std::string& period, int limit) {
    std::lock_guard lock(mutex_);
    auto b = pages_.find(board);
    if (b == pages_.end()) return std::nullopt;
    auto p = b->second.find(period);
    if (p == b->second.end() || std::chrono::steady_clock::now() - p->second.takenAt > kMaxAge) return std::nullopt;
    Standing out;
    out.players = p->second.standing.players;
    const auto& entries = p->second.standing.entries;
    out.entries.assign(entries.begin(), entries.begin() + std::min<size_t>(entries.size(), static_cast<size_t>(limit)));
    return out;
}

void TopPageCache::Keep(const std::string& board, const std::string& period, const Standing& page) {
    std::lock_guard lock(mutex_);
    pages_[board][period] = Page{page, std::chrono::steady_clock::now()};
}

void TopPageCache::Reported(const std::string& board, int64_t value) {
    std::lock_guard lock(mutex_);
    auto b = pages_.find(board);
    if (b == pages_.end()) return;
    // A value below a full page's last entry cannot enter it, and a new player on the board
    // only changes the count, which may lag by the page's age like everything else on it.
    std::erase_if(b->second, [&](const auto& kv) {
        const auto& entries = kv.second.standing.entries;
        return entries.size() < static_cast<size_t>(kPageSize) || value >= entries.back().value;
    });
}

}  // namespace srv
