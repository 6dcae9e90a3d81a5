#include "bot/Game6Solver.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "minigames/game06/Scratch.h"

namespace bot {

eng::Vec2 Game6Solver::ScreenOf(const Scratch& s, int x, int y) {
    const eng::ScreenQuad q = s.rect->screenQuad();
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(s.foilTex->width());
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(s.foilTex->height());
    return q.origin + q.axisU * u + q.axisV * v;
}

// The brush never reaches the top row, so grime there is not looked for.
bool Game6Solver::FindGrime(const Scratch& s, int& x, int& y) {
    const eng::Texture& t = *s.foilTex;
    for (y = 0; y < t.height() - 1; ++y) {
        for (x = 0; x < t.width(); ++x) {
            if (t.GetPixel(x, y).a > 0) return true;
        }
    }
    return false;
}

// One step of the sweep: a press at the left end of a row, one brush width further right each
// frame, a release at the right end; rows from the bottom up to the row under the top.
void Game6Solver::Stroke(const Scratch& s, BotInput& finger) {
    const int b = s.brushSize;
    const int w = s.foilTex->width(), top = s.foilTex->height() - 2;
    if (!finger.down()) {
        if (!finger.ready()) return;
        strokeY_ = strokeY_ < 0 ? b : std::min(strokeY_ + 2 * b - kStrokeOverlap, top);
        strokeX_ = 0;
        finger.Press(ScreenOf(s, strokeX_, strokeY_));
        return;
    }
    if (strokeX_ >= w - 1) {
        finger.Release();
        strokesDone_ = strokeY_ >= top;
        return;
    }
    strokeX_ = std::min(strokeX_ + b, w - 1);
    finger.MoveTo(ScreenOf(s, strokeX_, strokeY_));
}

void Game6Solver::Step(Goal goal, BotInput& finger) {
    // A clean window hides the layer (and its Scratch with it): let go, the stage is won.
    const Scratch* s = eng::FindObjectOfType<Scratch>();
    if (s == nullptr || !s->foilTex || s->rect == nullptr || s->m_bGameEnd) {
        finger.Release();
        return;
    }
    if (goal == Goal::Lose) return;
    if (!strokesDone_) {
        Stroke(*s, finger);
        return;
    }
    int x = 0, y = 0;
    if (finger.ready() && FindGrime(*s, x, y)) finger.Tap(ScreenOf(*s, x, y));
}

}  // namespace bot
