#pragma once
// What the game remembers of the player's play beyond the save record: per mini-game, its
// tries and clears in runs and, kept apart, in practice (with the longest streak of clears
// and the quickest clear), and per run the runs played and the stages cleared. The best
// stage and score stay in the save record, where they have always been.
#include <array>

#include "core/MiniGameTable.h"

// The tally of one mini-game in one kind of play.
struct TryTally {
    int tries = 0;
    int clears = 0;
    int streak = 0;      // clears in a row up to the last try
    int bestStreak = 0;  // the longest such run of clears
    int quickestMs = 0;  // the quickest clear, in ms of counted stage time; 0: none yet

    // Counts stop here: a record read from a file is refused beyond it, and adding to a full
    // count leaves it full, so no sum can overflow.
    static constexpr int kMaxCount = 1'000'000'000;

    // One try; elapsedMs is the stage time counted until the outcome (0 when unknown, which
    // never becomes a quickest clear).
    void Add(bool clear, int elapsedMs);
    // Clears per hundred tries, rounded down; -1 before the first try.
    int ClearPercent() const;
    // Whether the numbers can be a tally at all (no more clears than tries, and so on).
    bool Consistent() const;

    bool operator==(const TryTally&) const = default;
};

struct GameRecord {
    TryTally run;
    TryTally practice;

    bool operator==(const GameRecord&) const = default;
};

struct Records {
    static constexpr int kGameCount = kMiniGameCount;

    std::array<GameRecord, kGameCount> games{};
    int runsPlayed = 0;
    int stagesCleared = 0;  // stages cleared in runs, all mini-games together

    // The record of mini-game `game`, or null for a number that is no mini-game.
    GameRecord* Game(int game);
    const GameRecord* Game(int game) const;

    bool operator==(const Records&) const = default;
};
