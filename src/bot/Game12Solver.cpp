/*
 * Chooses a running direction from the character's and the nearest star's x, then makes the finger
 * match it. held_ records the direction now pressed, so an unchanged choice touches nothing.
 * Changing sides is spread over several steps: release, wait for the pause, press.
 */
#include "bot/Game12Solver.h"

#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/game12/Game12_Player.h"
#include "services/Effect_Star0.h"

namespace bot {
namespace {

// The x of the star still to collect that is nearest to x, if one is out. Stars out in play
// ride the seesaw as its children (resting ones are the pool's).
std::optional<float> LiveStarX(const Game12_Player& player, float x) {
    // Stays empty when no star qualifies, which Want treats as the time between stars.
    std::optional<float> best;
    if (player.m_gObject_Seesaw == nullptr) return best;
    for (const eng::Transform* child : player.m_gObject_Seesaw->transform().children()) {
        const auto* star = child->sceneObject().GetComponent<Effect_Star0>();
        if (star == nullptr || !child->sceneObject().activeSelf() || star->m_bCollision) continue;
        const float sx = child->position().x;
        if (!best || std::fabs(sx - x) < std::fabs(*best - x)) best = sx;
    }
    return best;
}

int Toward(float from, float to, float reach) {
    // The dead zone stops left-right jitter: with a reach of 0.3, going from 1.0 to 1.2 gives 0,
    // and to 1.5 gives 1.
    if (std::fabs(to - from) < reach) return 0;
    return to > from ? 1 : -1;
}

}  // namespace

int Game12Solver::Want(const Game12_Player& player, Goal goal) {
    const float x = player.transform().position().x;
    const std::optional<float> star = LiveStarX(player, x);
    // With no star out, or one at or left of the character, losing runs right.
    if (goal == Goal::Lose) return star && *star > x ? -1 : 1;
    return star ? Toward(x, *star, kReach) : Toward(x, 0, kWaitZone);
}

void Game12Solver::Step(Goal goal, BotInput& finger) {
    const Game12_Player* player = eng::FindObjectOfType<Game12_Player>();
    if (player == nullptr) return;
    const int want = player->m_bDie ? 0 : Want(*player, goal);
    if (want == held_) return;
    if (finger.down()) {
        finger.Release();
        // Cleared so that a later step sees the new direction as still to be pressed; a wanted 0
        // then needs nothing more.
        held_ = 0;
        return;
    }
    if (want == 0 || !finger.ready()) return;
    const auto width = static_cast<float>(eng::Screen::width());
    const auto height = static_cast<float>(eng::Screen::height());
    finger.Press({(want > 0 ? kRightX : kLeftX) * width, kPressY * height});
    held_ = want;
}

}  // namespace bot
