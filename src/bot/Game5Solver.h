#pragma once
// Drop only the good apples: watches the crane and the apple in its claw and taps when the
// apple would fall where it should: a good one well inside the monster's catch, a bad one
// clear of it. To lose, a bad apple goes to the monster and a good one to the plate.
#include "bot/Solver.h"
#include "engine/Math.h"

class Game5_Player;

namespace bot {

class Game5Solver : public Solver {
public:
    // How far inside a catcher the apple's centre must be, and how far outside the monster a
    // bad apple's edge, in world units: the claw moves up to about 0.3 a frame.
    static constexpr float kInside = 0.3f;
    static constexpr float kClear = 0.4f;
    // A touch in the open sky above the middle, clear of every control.
    static constexpr eng::Vec2 kTapPoint{540, 1300};

    void Step(Goal goal, BotInput& finger) override;

    // Whether letting go now serves the goal.
    static bool ShouldDrop(const Game5_Player& player, Goal goal);
};

}  // namespace bot
