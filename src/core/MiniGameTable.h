#pragma once
// Every mini-game of the game, one row each. The scene table, the solver table, the store, the
// records, the house ad and the command line all read this list, so its length is the number
// of mini-games everywhere; the save record's arrays bound it (below).
//
// Prices. A new player starts with 1000 coins and a clear pays 5 coins below stage 10 (10,
// 15 and 20 further on, 20 on hard), so an early run of six to eight clears earns 30 to 40
// coins. The cheapest mini-game costs a little more than the starting coins: it is in sight
// from the first visit and bought after three or four runs, and the store stays a goal
// instead of being emptied with the gift. Each further mini-game costs kPriceStep more, ten
// clears at the top rate, so the later ones come with the stages a growing player reaches
// (a run to stage 30 on normal pays about 300 coins). The seven owned from the start are
// priced at the lowest price, for a save that marks one of them as not owned.
#include <array>
#include <string_view>
#include <tuple>

#include "core/run/DataMgr.h"
#include "core/save/GameSetting.h"

struct MiniGameRow {
    int index;
    // "Game" + index: the rotation loads the scene by this name.
    std::string_view scene;
    // Catalogue keys: Tr(row.title) is the text in the session's language.
    std::string_view title;
    std::string_view blurb;
    // The character its stage shows afterwards; also the store row's picture when the
    // mini-game's own thumbnail is missing.
    DataMgr::CHARACTER character;
    int price;
    // Cleared only by lasting out the bar: every clear takes the bar's whole length, so a
    // quickest clear says nothing and is not shown.
    bool lastsOut = false;
};

namespace minigametable {
inline constexpr int kFirstGamePrice = 1100;
inline constexpr int kPriceStep = 200;
constexpr int SoldPrice(int nth) { return kFirstGamePrice + nth * kPriceStep; }
}  // namespace minigametable

inline constexpr std::array kMiniGames{
    // clang-format off
    MiniGameRow{0,  "Game0",  "minigame0.title",  "minigame0.blurb",  DataMgr::CHARACTER_KEMLO, minigametable::SoldPrice(0)},
    MiniGameRow{1,  "Game1",  "minigame1.title",  "minigame1.blurb",  DataMgr::CHARACTER_YORRI, minigametable::SoldPrice(0)},
    MiniGameRow{2,  "Game2",  "minigame2.title",  "minigame2.blurb",  DataMgr::CHARACTER_ZUBO,  minigametable::SoldPrice(0)},
    MiniGameRow{3,  "Game3",  "minigame3.title",  "minigame3.blurb",  DataMgr::CHARACTER_FIPPA, minigametable::SoldPrice(0), true},
    MiniGameRow{4,  "Game4",  "minigame4.title",  "minigame4.blurb",  DataMgr::CHARACTER_NUBBI, minigametable::SoldPrice(0)},
    MiniGameRow{5,  "Game5",  "minigame5.title",  "minigame5.blurb",  DataMgr::CHARACTER_KEMLO, minigametable::SoldPrice(0)},
    MiniGameRow{6,  "Game6",  "minigame6.title",  "minigame6.blurb",  DataMgr::CHARACTER_NUBBI, minigametable::SoldPrice(0)},
    MiniGameRow{7,  "Game7",  "minigame7.title",  "minigame7.blurb",  DataMgr::CHARACTER_ZUBO,  minigametable::SoldPrice(0)},
    MiniGameRow{8,  "Game8",  "minigame8.title",  "minigame8.blurb",  DataMgr::CHARACTER_ZUBO,  minigametable::SoldPrice(1), true},
    MiniGameRow{9,  "Game9",  "minigame9.title",  "minigame9.blurb",  DataMgr::CHARACTER_NUBBI, minigametable::SoldPrice(2)},
    MiniGameRow{10, "Game10", "minigame10.title", "minigame10.blurb", DataMgr::CHARACTER_FIPPA, minigametable::SoldPrice(3), true},
    MiniGameRow{11, "Game11", "minigame11.title", "minigame11.blurb", DataMgr::CHARACTER_FIPPA, minigametable::SoldPrice(4)},
    MiniGameRow{12, "Game12", "minigame12.title", "minigame12.blurb", DataMgr::CHARACTER_ZUBO,  minigametable::SoldPrice(5)},
    MiniGameRow{13, "Game13", "minigame13.title", "minigame13.blurb", DataMgr::CHARACTER_YORRI, minigametable::SoldPrice(6)},
    MiniGameRow{14, "Game14", "minigame14.title", "minigame14.blurb", DataMgr::CHARACTER_YORRI, minigametable::SoldPrice(7)},
    // clang-format on
};

inline constexpr int kMiniGameCount = static_cast<int>(kMiniGames.size());
// The first mini-game the store sells; those before it are owned from the start.
inline constexpr int kFirstSoldGame = 7;

namespace minigametable {
constexpr bool RowsInOrder() {
    for (int i = 0; i < kMiniGameCount; ++i) {
        const MiniGameRow& row = kMiniGames[static_cast<size_t>(i)];
        if (row.index != i) return false;
        std::string_view digits = row.scene;
        if (!digits.starts_with("Game")) return false;
        digits.remove_prefix(4);
        int n = 0;
        for (char c : digits) n = n * 10 + (c - '0');
        if (digits.empty() || n != i) return false;
    }
    return true;
}
}  // namespace minigametable

static_assert(minigametable::RowsInOrder(), "row i is mini-game i, scene \"Game\" + i");
// The save file's arrays never change length (older files and other builds read them): a
// mini-game beyond them would have no place for its purchase or its level.
static_assert(kMiniGameCount <= GameSetting::kLevelEntryCount, "the save's level lists have no entry for it");
static_assert(kMiniGameCount <= static_cast<int>(std::tuple_size_v<decltype(GameSetting::m_arrbGameBuy)>),
              "the save's purchase array has no entry for it");
static_assert(kFirstSoldGame <= kMiniGameCount);

// The row of a scene name, or null for a scene that is no mini-game.
constexpr const MiniGameRow* FindMiniGame(std::string_view scene) {
    for (const MiniGameRow& row : kMiniGames) {
        if (row.scene == scene) return &row;
    }
    return nullptr;
}

// What the store asks for mini-game `game` (0 … kMiniGameCount - 1).
constexpr int MiniGamePrice(int game) { return kMiniGames[static_cast<size_t>(game)].price; }

// A column of the table kept in a layer above this one (the scene builders, the solvers): one
// value per row, in row order. Leaving a row out is a compile error, not an empty entry.
template <typename T, typename... Rest>
constexpr std::array<T, kMiniGameCount> MiniGameColumn(T first, Rest... rest) {
    static_assert(1 + sizeof...(Rest) == kMiniGameCount, "one value for every row of kMiniGames");
    return {first, rest...};
}
