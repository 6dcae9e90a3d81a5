#pragma once
// The save record: everything that outlives a process. The public fields are the save
// file's keys, in the file's order; the array lengths never change, whatever a file holds.
#include <array>
#include <climits>
#include <vector>

struct GameSetting {
    // Level-list entries per record: one per mini-game scene (Game0 to Game14) and one spare.
    static constexpr int kLevelEntryCount = 16;

    // 0 coins, 1 best stage reached, 2 best run score, 3 unused.
    std::array<int, 4> m_nUserData{1000, 0, 0, 0};
    std::array<bool, 1> m_bTutorial{};
    // 0 music off, 1 sound effects off, 2 and 3 unused.
    std::array<bool, 4> m_bGameSetting{};
    // i: mini-game i is purchased; the first seven are owned from the start. 15 and 16 are spare.
    std::array<bool, 17> m_arrbGameBuy{true, true, true, true, true, true, true};
    // Per mini-game: its level, and its clears since the last level-up. Empty until filled
    // with AppendLevelEntries.
    std::vector<int> m_lGameLevel;
    std::vector<int> m_lGameLevelCount;

    // A level's goal is 3 × level clears, so the level stays where that product is an int.
    static constexpr int kMaxLevel = INT_MAX / 3;

    // Appends count entries to each list: level 1, no clears yet.
    void AppendLevelEntries(int count);

    // Brings every value into its valid range (coins, bests and clear counts not negative,
    // levels 1 … kMaxLevel); true when something had to change. Stored values are read
    // through it, so every later addition starts from a sane value.
    bool ClampToValidRanges();

    bool operator==(const GameSetting&) const = default;
};
