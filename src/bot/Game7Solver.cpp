/*
 * Projects each enemy's guide to the screen and taps the reachable one nearest the middle. The
 * choice is made anew each time the finger is ready, so no target is carried over from one tap to
 * the next.
 */
#include "bot/Game7Solver.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "minigames/game07/Game7_Control.h"
#include "minigames/game07/Game7_Enemy.h"

namespace bot {
namespace {

bool Reachable(eng::Vec2 screen) {
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    const float m = Game7Solver::kEdgeMargin;
    if (screen.x < m || screen.y < m || screen.x > w - m || screen.y > h - m) return false;
    // A hit here means a UI element would receive the touch instead of the pest.
    return eng::EventSystem::Raycast(screen) == nullptr;
}

}  // namespace

void Game7Solver::Step(Goal goal, BotInput& finger) {
    if (goal == Goal::Lose || !finger.ready()) return;
    const Game7_Control* control = eng::FindObjectOfType<Game7_Control>();
    const eng::Camera* camera = eng::Camera::main();
    if (control == nullptr || control->Decided() || camera == nullptr) return;
    const eng::Vec2 centre{static_cast<float>(eng::Screen::width()) / 2, static_cast<float>(eng::Screen::height()) / 2};
    float best = std::numeric_limits<float>::max();
    eng::Vec2 target{};
    for (const Game7_Enemy* enemy : eng::FindObjectsOfType<Game7_Enemy>()) {
        if (enemy->m_gEnemy_Guide == nullptr) continue;
        const eng::Vec2 at = camera->WorldToScreenPoint(enemy->m_gEnemy_Guide->transform().position()).xy();
        const float d = eng::Vec2::Distance(at, centre);
        // The distance is tested first, so the raycast runs only for a guide that would beat the
        // best so far. An unreachable guide leaves best alone, and a farther one can still be
        // chosen.
        if (d < best && Reachable(at)) best = d, target = at;
    }
    // With best still at its starting value no guide qualified, and target is only a default
    // point.
    if (best < std::numeric_limits<float>::max()) finger.Tap(target);
}

}  // namespace bot
