/*
 * Grows the two per-level lists together, so their new entries stay paired; a negative count adds
 * nothing.
 */
#include "core/GameSetting.h"

#include <algorithm>
#include <cstddef>

void GameSetting::AppendLevelEntries(int count) {
    const auto entries = static_cast<std::size_t>(std::max(count, 0));
    m_lGameLevel.insert(m_lGameLevel.end(), entries, 1);
    m_lGameLevelCount.insert(m_lGameLevelCount.end(), entries, 0);
}
