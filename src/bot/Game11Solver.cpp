/*
 * Predicts the power bar's needle from its speed and direction, and taps only when both its
 * present and its predicted place suit the goal.
 */
#include "bot/Game11Solver.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Slider.h"
#include "minigames/game11/Game11_Mgr.h"

namespace bot {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

bool WellOutside(const Game11_Mgr& game, float value) {
    return value < game.m_fMinvalue - Game11Solver::kLoseMargin || value > game.m_fMaxValue + Game11Solver::kLoseMargin;
}

}  // namespace

bool Game11Solver::Aiming(const Game11_Mgr& game) {
    // The slider test must pass before NeedleAfter is called, which reads the slider unchecked.
    return game.m_gSlider != nullptr && !game.m_bIsStop && !game.Decided() && game.HasNextPlatform();
}

float Game11Solver::NeedleAfter(const Game11_Mgr& game, int frames) {
    // At a speed of 60, one frame moves the needle 1 unit: from 50 to 51, or to 49 while
    // m_bIsCheckValue is set.
    const float step = game.m_fSliderSpeed * kFrameSeconds * static_cast<float>(frames);
    return game.m_gSlider->value() + (game.m_bIsCheckValue ? -step : step);
}

void Game11Solver::Step(Goal goal, BotInput& finger) {
    if (!finger.ready()) return;
    const Game11_Mgr* game = eng::FindObjectOfType<Game11_Mgr>();
    if (game == nullptr || !Aiming(*game)) return;
    const float now = game->m_gSlider->value();
    const float later = NeedleAfter(*game, kLatencyFrames);
    // Testing both places rejects a needle about to cross the zone's edge.
    const bool tap = goal == Goal::Win ? game->InZone(now) && game->InZone(later)
                                       : WellOutside(*game, now) && WellOutside(*game, later);
    if (!tap) return;
    finger.Tap(
        {kTapAt.x * static_cast<float>(eng::Screen::width()), kTapAt.y * static_cast<float>(eng::Screen::height())});
}

}  // namespace bot
