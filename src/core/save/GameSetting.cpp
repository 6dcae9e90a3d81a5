#include "core/save/GameSetting.h"

#include <algorithm>
#include <cstddef>

void GameSetting::AppendLevelEntries(int count) {
    const auto entries = static_cast<std::size_t>(std::max(count, 0));
    m_lGameLevel.insert(m_lGameLevel.end(), entries, 1);
    m_lGameLevelCount.insert(m_lGameLevelCount.end(), entries, 0);
}

namespace {

bool Clamp(int& value, int low, int high) {
    const int clamped = std::clamp(value, low, high);
    const bool changed = clamped != value;
    value = clamped;
    return changed;
}

}  // namespace

bool GameSetting::ClampToValidRanges() {
    bool changed = false;
    // Index 3 is unused: whatever it holds is kept.
    for (int i = 0; i < 3; ++i) changed = Clamp(m_nUserData[i], 0, INT_MAX) || changed;
    for (int& level : m_lGameLevel) changed = Clamp(level, 1, kMaxLevel) || changed;
    for (int& count : m_lGameLevelCount) changed = Clamp(count, 0, INT_MAX) || changed;
    return changed;
}
