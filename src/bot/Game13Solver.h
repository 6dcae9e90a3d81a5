#pragma once
// Key in the code: reads the next symbol off the window and taps its key, one key per tap, from
// the moment the keys show (keys count before the count starts). To lose, taps a key that is
// not the first symbol.
#include "bot/Solver.h"

namespace bot {

class Game13Solver : public Solver {
public:
    void Step(Goal goal, BotInput& finger) override;
};

}  // namespace bot
