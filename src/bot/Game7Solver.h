#pragma once
// Tap the flying enemies: taps where a pest will be when the tap lands (its guide's place
// now, which the pest takes this coming frame), one pest at a time, never under the timer
// bar or the settings button; to lose, keeps its hands off until the bar runs out.
#include "bot/Solver.h"

namespace bot {

class Game7Solver : public Solver {
public:
    // Pixels kept clear of the screen's edges, where a pest is only half in view.
    static constexpr float kEdgeMargin = 24.0f;

    void Step(Goal goal, BotInput& finger) override;
};

}  // namespace bot
