#pragma once
// Shake down the grapes: taps the open sky over the vine as fast as a finger can once the
// count runs, two taps a bunch; to lose, keeps its hands off and lets the short bar run out.
#include "bot/Solver.h"

namespace bot {

class Game4Solver : public Solver {
public:
    // A point over the vine, clear of the timer bar and the settings button, as fractions of
    // the screen.
    static constexpr eng::Vec2 kTapAt{0.5f, 0.36f};

    void Step(Goal goal, BotInput& finger) override;
};

}  // namespace bot
