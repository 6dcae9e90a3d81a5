#pragma once
// Switch lanes to dodge the cars: every time the finger is free it weighs the three lanes.
// Getting to a lane takes one tap per lane crossed, a tap's pause apart; a plan is as good as
// the time until the character, on its way and then in the lane, first meets a car. It takes
// the plan that meets a car latest (staying put when several never do within the look-ahead).
// To lose, it taps toward the lane of the car that reaches the character's row first.
#include <vector>

#include "bot/Solver.h"

class Game8_Mgr;
class Game8_Player;

namespace bot {

class Game8Solver : public Solver {
public:
    static constexpr int kLanes = 3;
    static constexpr float kFrame = 1.0f / 60.0f;
    // From one tap to the next the finger shows the release and rests.
    static constexpr float kTapGap = (1 + BotInput::kPauseFrames) * kFrame;
    // Kept between the character's box and a car's, above and below.
    static constexpr float kMargin = 0.25f;
    // How far ahead plans are weighed; cars not yet sent are unknown anyway.
    static constexpr float kHorizon = 2.0f;
    // Where the finger taps, as fractions of the screen: the middle of the left and right
    // thirds, halfway up, clear of the timer bar and the settings button.
    static constexpr float kLeftTapX = 1.0f / 6.0f;
    static constexpr float kRightTapX = 5.0f / 6.0f;
    static constexpr float kTapY = 0.45f;

    // A car as the solver sees it: its lane and the y span of its box now, and its speed.
    struct Car {
        int lane = 0;
        float bottom = 0, top = 0;
        float speed = 0;
    };
    struct View {
        int lane = 1;             // the character's
        float low = 0, high = 0;  // the y span of its box
        std::vector<Car> cars;    // those that can still hit
    };

    void Step(Goal goal, BotInput& finger) override;

    static bool Read(const Game8_Mgr& mgr, const Game8_Player& player, View& view);
    // The first moment in [from, to] at which a car is in the lane at the character's row;
    // `to` when none is.
    static float BlockedAt(const View& view, int lane, float from, float to);
    // The first meeting with a car on the way to the lane and in it, within the look-ahead.
    static float MeetsCarAt(const View& view, int target);
    static int SafestLane(const View& view);
    static int SoonestCarLane(const View& view);

private:
    View view_;
};

}  // namespace bot
