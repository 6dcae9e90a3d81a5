/*
 * Taps one fixed point, scaled from fractions to the current screen size, whenever the finger is
 * ready and the stem's timer runs; a loss returns before any touch.
 */
#include "bot/Game4Solver.h"

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "minigames/game04/Game4_Stem.h"

namespace bot {

void Game4Solver::Step(Goal goal, BotInput& finger) {
    if (goal == Goal::Lose || !finger.ready()) return;
    const Game4_Stem* stem = eng::FindObjectOfType<Game4_Stem>();
    if (stem == nullptr || stem->m_tTimer == nullptr || !stem->m_tTimer->m_bTimering) return;
    finger.Tap(
        {kTapAt.x * static_cast<float>(eng::Screen::width()), kTapAt.y * static_cast<float>(eng::Screen::height())});
}

}  // namespace bot
