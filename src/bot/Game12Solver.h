#pragma once
// Collect the stars on the seesaw: holds a finger on the half of the screen the character
// must run to, as a player does, and lifts it once the character is within reach of the
// live star (or, between stars, near the middle, where every spot is close). A new
// direction takes a new press. To lose, it runs off the end away from the first star.
#include "bot/Solver.h"

class Game12_Player;

namespace bot {

class Game12Solver : public Solver {
public:
    // Where the finger presses, in parts of the screen: the middle of each half, low on the
    // screen, clear of the top bar and the counter.
    static constexpr float kRightX = 0.75f;
    static constexpr float kLeftX = 0.25f;
    static constexpr float kPressY = 0.3f;
    // Close enough to a star: its trigger reaches the character's box well within this, so
    // the character stops before it can overrun an end star and drop off.
    static constexpr float kReach = 0.3f;
    // Between stars the character waits this close to the middle.
    static constexpr float kWaitZone = 0.6f;

    // Which way the character should run now: −1 left, 0 stand, 1 right.
    static int Want(const Game12_Player& player, Goal goal);

    void Step(Goal goal, BotInput& finger) override;

private:
    int held_ = 0;
};

}  // namespace bot
