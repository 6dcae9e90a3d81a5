#pragma once
// Climb the steps: reads the next step's foothold kind and taps the button of that kind
// whenever the character is ready to jump; to lose, taps a button of another kind.
#include "bot/Solver.h"

namespace bot {

class Game14Solver : public Solver {
public:
    void Step(Goal goal, BotInput& finger) override;
};

}  // namespace bot
