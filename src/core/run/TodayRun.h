#pragma once
// Today's run: one run a day that everyone plays alike. Seven of the fifteen mini-games,
// owned or not, are drawn from the UTC date and played in that order, and each stage's
// random draws start from a seed of the date and the stage number. The first attempt of a
// day is the scored one (its result goes to the boards of the day); later attempts that day
// play for fun and post nothing. Coins and levels are earned as in any run.
//
// Which day was last played is kept in "/Today.json" beside the save (written like the
// save; an unreadable file counts as not played).
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class TodayRun {
public:
    static constexpr int kGames = 7;
    static constexpr int kMiniGames = 15;
    static constexpr const char* kFileName = "/Today.json";

    // The day's mini-games in the order they are played: the same for everyone on that day.
    static std::vector<int> Games(std::chrono::sys_days day);
    // The seed of the random draws of a stage of that day's run.
    static uint32_t StageSeed(std::chrono::sys_days day, int stage);

    // A run of today starts (the TODAY button): scored when today has not been played yet,
    // which it now has.
    static void Begin();
    // The run is over for today's purposes: back on the menu.
    static void End() { active_ = false; }
    // A restart from the end of the run is another attempt, played for fun.
    static void Restarted() { scored_ = false; }
    static bool Active() { return active_; }
    static bool Scored() { return active_ && scored_; }
    static std::chrono::sys_days Day() { return day_; }
    // Whether today's scored attempt has been used (the file's day is today).
    static bool PlayedToday();

private:
    static std::string Path();
    static inline bool active_ = false;
    static inline bool scored_ = false;
    static inline std::chrono::sys_days day_{};
};
