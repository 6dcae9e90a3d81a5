#pragma once
// Wipe the window: rubs the grime in strokes across the pane, each a little less than a
// brush's height above the last, then dabs at whatever grime is left; to lose, leaves the
// window dirty until the bar runs out.
#include "bot/Solver.h"

class Scratch;

namespace bot {

class Game6Solver : public Solver {
public:
    // Texels the strokes overlap by, so no sliver is left between two of them.
    static constexpr int kStrokeOverlap = 6;

    void Step(Goal goal, BotInput& finger) override;

    // Where on the screen a texel of the layer is.
    static eng::Vec2 ScreenOf(const Scratch& scratch, int x, int y);
    // A texel that still shows and that the brush can reach; false when there is none.
    static bool FindGrime(const Scratch& scratch, int& x, int& y);

private:
    void Stroke(const Scratch& scratch, BotInput& finger);

    int strokeY_ = -1;  // the row of the stroke under way; -1 before the first
    int strokeX_ = 0;
    bool strokesDone_ = false;
};

}  // namespace bot
