#pragma once
// The store's rows: every mini-game with its name and one-line description, and the prices
// of those it sells (7 to 14; 0 to 6 are owned from the start and show their levels).
//
// Prices. A new player starts with 1000 coins and a clear pays 5 coins below stage 10 (10,
// 15 and 20 further on, 20 on hard), so an early run of six to eight clears earns 30 to 40
// coins. The cheapest mini-game costs a little more than the starting coins: it is in sight
// from the first visit and bought after three or four runs, and the store stays a goal
// instead of being emptied with the gift. Each further mini-game costs kPriceStep more, ten
// clears at the top rate, so the later ones come with the stages a growing player reaches
// (a run to stage 30 on normal pays about 300 coins).
#include <algorithm>
#include <array>
#include <string_view>

#include "core/DataMgr.h"

namespace store {

inline constexpr int kGameCount = 15;
inline constexpr int kFirstSoldGame = 7;
inline constexpr int kLastGame = kGameCount - 1;

inline constexpr int kFirstGamePrice = 1100;
inline constexpr int kPriceStep = 200;

// A starting mini-game that a save marks as not owned is sold at the lowest price.
constexpr int Price(int game) { return kFirstGamePrice + std::max(0, game - kFirstSoldGame) * kPriceStep; }

struct Entry {
    int game;
    std::string_view title;
    std::string_view blurb;
    // Shown in the row's picture slot when the mini-game's own thumbnail is missing.
    DataMgr::CHARACTER character;
};

// Indexed by mini-game number.
inline constexpr std::array<Entry, kGameCount> kEntries{{
    {0, "Fruit Count", "Count the fruit under the tent", DataMgr::CHARACTER_KEMLO},
    {1, "Stone Dodge", "Dodge the stones, grab the stars", DataMgr::CHARACTER_YORRI},
    {2, "Belt Parade", "Repeat the fruits in their order", DataMgr::CHARACTER_ZUBO},
    {3, "Monster Stack", "Jump onto the sliding monsters", DataMgr::CHARACTER_FIPPA},
    {4, "Grape Shake", "Tap to shake down the grapes", DataMgr::CHARACTER_NUBBI},
    {5, "Apple Drop", "Drop only the good apples", DataMgr::CHARACTER_KEMLO},
    {6, "Window Wipe", "Rub the window clean", DataMgr::CHARACTER_NUBBI},
    {7, "Pest Swatter", "Tap every pest to wake your friend", DataMgr::CHARACTER_ZUBO},
    {8, "Lane Dash", "Switch lanes to dodge the cars", DataMgr::CHARACTER_ZUBO},
    {9, "Bottle Sort", "Send each friend to its bottle", DataMgr::CHARACTER_NUBBI},
    {10, "Balance", "Hold your friend upright", DataMgr::CHARACTER_FIPPA},
    {11, "Power Jump", "Time the power bar to jump up", DataMgr::CHARACTER_FIPPA},
    {12, "Seesaw Stars", "Run the seesaw for the stars", DataMgr::CHARACTER_ZUBO},
    {13, "Keypad Code", "Key in the code in order", DataMgr::CHARACTER_YORRI},
    {14, "Step Match", "Climb by matching footholds", DataMgr::CHARACTER_YORRI},
}};

}  // namespace store
