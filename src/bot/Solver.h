#pragma once
// A mini-game solver: reads one mini-game's scene every frame and plays it through the
// autoplayer's finger only. One solver per mini-game, made fresh for every stage by the
// table in SolverTable.h (keyed by scene name).
#include "bot/BotInput.h"

namespace bot {

enum class Goal { Win, Lose };

class Solver {
public:
    virtual ~Solver() = default;
    // Every frame while the stage's scene is active and uncovered.
    virtual void Step(Goal goal, BotInput& finger) = 0;
};

}  // namespace bot
