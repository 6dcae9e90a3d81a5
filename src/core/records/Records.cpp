/*
 * Updates and checks the tallies and finds a mini-game's record by number. Add keeps the relations
 * that Consistent demands, so a tally built up from empty passes the check when it is read back.
 */
#include "core/records/Records.h"

#include <algorithm>

namespace {
// At kMaxCount the sum still fits an int and is cut back to kMaxCount.
int Bump(int count) { return std::min(count + 1, TryTally::kMaxCount); }
}  // namespace

void TryTally::Add(bool clear, int elapsedMs) {
    tries = Bump(tries);
    if (!clear) {
        streak = 0;
        return;
    }
    clears = Bump(clears);
    streak = Bump(streak);
    bestStreak = std::max(bestStreak, streak);
    // The first timed clear is always taken; after 4200, a 5000 changes nothing and a 3900
    // replaces it.
    if (elapsedMs > 0 && (quickestMs == 0 || elapsedMs < quickestMs)) quickestMs = std::min(elapsedMs, kMaxCount);
}

int TryTally::ClearPercent() const {
    if (tries == 0) return -1;
    // Widened first, since clears * 100 can pass int's range; 2 clears in 3 tries give 66.
    return static_cast<int>(static_cast<long long>(clears) * 100 / tries);
}

bool TryTally::Consistent() const {
    const auto inRange = [](int n) { return n >= 0 && n <= kMaxCount; };
    return inRange(tries) && inRange(clears) && inRange(streak) && inRange(bestStreak) && inRange(quickestMs) &&
           clears <= tries && bestStreak <= clears && streak <= bestStreak && (clears > 0 || quickestMs == 0);
}

GameRecord* Records::Game(int game) {
    return game >= 0 && game < kGameCount ? &games[static_cast<size_t>(game)] : nullptr;
}

const GameRecord* Records::Game(int game) const {
    return game >= 0 && game < kGameCount ? &games[static_cast<size_t>(game)] : nullptr;
}
