/*
 * Reads the kind of the character at the front of the column and taps its button, looking at the
 * column afresh each time the finger is ready.
 */
#include "bot/Game9Solver.h"

#include "bot/SceneReading.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/game09/Game9_Control.h"

namespace bot {
namespace {

// Indexed by m_eCharacter, so the order must match its values; losing swaps 0 and 1.
constexpr const char* kButtonOf[] = {"Btn_Grape", "Btn_Pineapple"};

}  // namespace

void Game9Solver::Step(Goal goal, BotInput& finger) {
    if (!finger.ready()) return;
    const auto* control = eng::FindObjectOfType<Game9_Control>();
    if (control == nullptr || !control->m_bPlaying || control->Decided() || control->m_LGame9_Player.empty()) return;
    int kind = control->m_LGame9_Player.front()->m_eCharacter;
    if (goal == Goal::Lose) kind = 1 - kind;
    if (eng::SceneObject* button = PressableNamed(kButtonOf[kind])) finger.TapUi(*button);
}

}  // namespace bot
