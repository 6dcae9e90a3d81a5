#include "bot/Game12Solver.h"

#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "minigames/game12/Game12_Player.h"
#include "minigames/game12/Game12_Weinbeere.h"
#include "services/Effect_Star0.h"

namespace bot {
namespace {

// The x of the star still to collect that is nearest to x, if one is out.
std::optional<float> LiveStarX(float x) {
    std::optional<float> best;
    for (const Game12_Weinbeere* fade : eng::FindObjectsOfType<Game12_Weinbeere>()) {
        const auto* star = fade->GetComponent<Effect_Star0>();
        if (star == nullptr || star->m_bCollision) continue;
        const float sx = fade->transform().position().x;
        if (!best || std::fabs(sx - x) < std::fabs(*best - x)) best = sx;
    }
    return best;
}

int Toward(float from, float to, float reach) {
    if (std::fabs(to - from) < reach) return 0;
    return to > from ? 1 : -1;
}

}  // namespace

int Game12Solver::Want(const Game12_Player& player, Goal goal) {
    const float x = player.transform().position().x;
    const std::optional<float> star = LiveStarX(x);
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
