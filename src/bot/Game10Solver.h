#pragma once
// Keep the character balanced: holds the half of the screen that turns the figure back
// towards upright, lets go once it has swung a little past, and presses the other half when
// the finger may go down again; the figure never gets near a fall zone. To lose, it holds
// the left half until the figure topples into the left fall zone.
#include "bot/Solver.h"

namespace bot {

class Game10Solver : public Solver {
public:
    // Degrees past upright at which the turning finger lets go: with the pause before the
    // next press and the drift meanwhile, the swing stays within about 20 degrees at the
    // fastest speed, half-way to a fall zone.
    static constexpr float kLetGoPast = 8;
    // Where the finger goes, as fractions of the screen: low on each half, over the hints.
    static constexpr eng::Vec2 kLeft{0.25f, 0.2f};
    static constexpr eng::Vec2 kRight{0.75f, 0.2f};

    // The lean in (-180, 180]: positive counter-clockwise.
    static float SignedLean(float reading);

    void Step(Goal goal, BotInput& finger) override;

private:
    void Press(BotInput& finger, bool left);

    bool holdingLeft_ = false;
};

}  // namespace bot
