#pragma once
// Jump up the platforms: watches the power bar and taps while the needle is inside the
// marked zone (and will still be a frame later), or, to lose, while it is well outside it.
#include "bot/Solver.h"
#include "engine/Math.h"

class Game11_Mgr;

namespace bot {

class Game11Solver : public Solver {
public:
    // Frames the needle may move between the look and the tap being read.
    static constexpr int kLatencyFrames = 1;
    // How far outside the zone a losing tap lands, in bar units.
    static constexpr float kLoseMargin = 1.0f;
    // A touch in the open sky, clear of the timer bar, the settings button and the power bar.
    static constexpr eng::Vec2 kTapAt{0.5f, 0.45f};

    void Step(Goal goal, BotInput& finger) override;

    // Whether a tap now would be read as a jump (the bar sweeping, a platform above).
    static bool Aiming(const Game11_Mgr& game);
    // The needle's place after that many frames of sweep, ignoring a bounce at an end.
    static float NeedleAfter(const Game11_Mgr& game, int frames);
};

}  // namespace bot
