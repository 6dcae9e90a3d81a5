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

// The title and the blurb are catalogue keys: Tr(entry.title) is the text in the session's
// language.
struct Entry {
    int game;
    std::string_view title;
    std::string_view blurb;
    // Shown in the row's picture slot when the mini-game's own thumbnail is missing.
    DataMgr::CHARACTER character;
    // Cleared only by lasting out the bar: every clear takes the bar's whole length, so a
    // quickest clear says nothing and is not shown.
    bool lastsOut = false;
};

// Indexed by mini-game number.
inline constexpr std::array<Entry, kGameCount> kEntries{{
    {0, "minigame0.title", "minigame0.blurb", DataMgr::CHARACTER_KEMLO},
    {1, "minigame1.title", "minigame1.blurb", DataMgr::CHARACTER_YORRI},
    {2, "minigame2.title", "minigame2.blurb", DataMgr::CHARACTER_ZUBO},
    {3, "minigame3.title", "minigame3.blurb", DataMgr::CHARACTER_FIPPA, true},
    {4, "minigame4.title", "minigame4.blurb", DataMgr::CHARACTER_NUBBI},
    {5, "minigame5.title", "minigame5.blurb", DataMgr::CHARACTER_KEMLO},
    {6, "minigame6.title", "minigame6.blurb", DataMgr::CHARACTER_NUBBI},
    {7, "minigame7.title", "minigame7.blurb", DataMgr::CHARACTER_ZUBO},
    {8, "minigame8.title", "minigame8.blurb", DataMgr::CHARACTER_ZUBO, true},
    {9, "minigame9.title", "minigame9.blurb", DataMgr::CHARACTER_NUBBI},
    {10, "minigame10.title", "minigame10.blurb", DataMgr::CHARACTER_FIPPA, true},
    {11, "minigame11.title", "minigame11.blurb", DataMgr::CHARACTER_FIPPA},
    {12, "minigame12.title", "minigame12.blurb", DataMgr::CHARACTER_ZUBO},
    {13, "minigame13.title", "minigame13.blurb", DataMgr::CHARACTER_YORRI},
    {14, "minigame14.title", "minigame14.blurb", DataMgr::CHARACTER_YORRI},
}};

}  // namespace store
