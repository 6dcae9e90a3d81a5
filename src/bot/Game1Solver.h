#pragma once
// Dodge the stones, collect the stars: steers the character with taps (each sets a new glide
// target; the character keeps gliding after the finger lifts, so the finger is never down
// when the stage ends). Every tap picks, among targets round the character, the one whose
// glide over the next moments keeps clear of every stone's straight flight and ends on the
// nearest live star. To lose, it glides into the stone it can reach soonest, away from stars.
#include <vector>

#include "bot/Solver.h"
#include "engine/Math.h"

class Game1_Player;

namespace bot {

class Game1Solver : public Solver {
public:
    // A glide is followed this long, frame by frame, as the game moves the character.
    static constexpr float kHorizon = 0.8f;
    static constexpr float kFrame = 1.0f / 60.0f;
    // The gap kept between the character's box and any stone.
    static constexpr float kSafeGap = 0.3f;
    // Targets tried round the character: rings of these radii, this many directions each.
    static constexpr float kRings[] = {0.6f, 1.4f, 2.6f, 4.5f};
    static constexpr int kDirections = 16;

    // A round thing moving in a straight line (a stone), or standing still (a star).
    struct Disc {
        eng::Vec2 centre;
        float radius = 0;
        eng::Vec2 velocity;
    };
    // What one glide toward a target meets.
    struct Glide {
        float closestStone = 1e9f;  // least gap to a stone's edge on the way
        float starAt = -1;          // when it first touches a live star (-1: never)
        eng::Vec2 end;              // where the box's centre ends up
    };
    // What the solver reads off the scene each time it taps.
    struct View {
        eng::Vec2 position;   // the character's
        eng::Vec2 boxOffset;  // its box's centre from its position
        eng::Vec2 boxHalf;
        eng::Vec2 lowest, highest;  // where the drag keeps the character
        std::vector<Disc> stones;
        std::vector<Disc> stars;  // live ones only
    };

    void Step(Goal goal, BotInput& finger) override;

    static bool Read(const Game1_Player& player, View& view);
    static Glide Follow(const View& view, eng::Vec2 target);
    // The best target for the goal, best first: the caller takes the first that is not
    // over a control.
    static std::vector<eng::Vec2> Targets(const View& view, Goal goal);

private:
    View view_;
};

}  // namespace bot
