/*
 * Uses the manager's jump count to find the next step, and that step's kind as the child index of
 * the button to tap. It keeps no state between frames.
 */
#include "bot/Game14Solver.h"

#include "bot/SceneReading.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/game14/Game14_Mgr.h"
#include "minigames/game14/Game14_Monster.h"

namespace bot {
namespace {

// The kind of the step above the character, or -1 while there is none to jump to.
int NextKind(const Game14_Mgr& mgr) {
    // With a jump count of 0 this reads entry 1; past the end of the list there is no step.
    const size_t next = static_cast<size_t>(mgr.m_nPlayerJumpCount) + 1;
    if (mgr.m_bIsStop || next >= mgr.m_gMonsterList.size()) return -1;
    const auto* step = mgr.m_gMonsterList[next]->GetComponent<Game14_Monster>();
    return step != nullptr ? step->m_BtnIndex : -1;
}

}  // namespace

void Game14Solver::Step(Goal goal, BotInput& finger) {
    if (!finger.ready()) return;
    const Game14_Mgr* mgr = eng::FindObjectOfType<Game14_Mgr>();
    if (mgr == nullptr || mgr->m_gBtn_Jump == nullptr) return;
    int kind = NextKind(*mgr);
    if (kind < 0) return;
    // Moves to the neighbouring kind, the last wrapping to 0, so the index stays within the kinds.
    if (goal == Goal::Lose) kind = (kind + 1) % Game14_Mgr::kFootholdKinds;
    eng::Transform* button = mgr->m_gBtn_Jump->transform().GetChild(kind);
    if (button != nullptr && Pressable(button->sceneObject())) finger.TapUi(button->sceneObject());
}

}  // namespace bot
