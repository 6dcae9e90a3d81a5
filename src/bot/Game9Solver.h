#pragma once
// Send each character to its bottle: presses the button of the kind at the front of the
// column once the buttons are live, one press per character; to lose, presses the other one.
#include "bot/Solver.h"

namespace bot {

class Game9Solver : public Solver {
public:
    void Step(Goal goal, BotInput& finger) override;
};

}  // namespace bot
