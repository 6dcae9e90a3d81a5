/*
 * Turns the player's angle into a signed lean and picks the half of the screen to hold from its
 * sign. The side is remembered in holdingLeft_, because it decides which lean ends the hold on a
 * later frame.
 */
#include "bot/Game10Solver.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "minigames/game10/Game10_Player.h"

namespace bot {

// A reading of 350 becomes -10, while 180 stays 180.
float Game10Solver::SignedLean(float reading) { return reading > 180 ? reading - 360 : reading; }

void Game10Solver::Press(BotInput& finger, bool left) {
    const eng::Vec2 at = left ? kLeft : kRight;
    finger.Press({at.x * static_cast<float>(eng::Screen::width()), at.y * static_cast<float>(eng::Screen::height())});
    holdingLeft_ = left;
}

void Game10Solver::Step(Goal goal, BotInput& finger) {
    const Game10_Player* player = eng::FindObjectOfType<Game10_Player>();
    if (player == nullptr || !player->m_bGameStart) {
        finger.Release();
        return;
    }
    const float lean = SignedLean(player->Angle());
    if (goal == Goal::Lose) {
        // Once down, the finger is not ready, so this presses once and keeps holding.
        if (finger.ready()) Press(finger, true);
        return;
    }
    if (finger.down()) {
        const bool swungPast = holdingLeft_ ? lean >= kLetGoPast : lean <= -kLetGoPast;
        if (swungPast) finger.Release();
        return;
    }
    // A counter-clockwise lean is turned back from the right half, a clockwise one from the left.
    if (finger.ready()) Press(finger, lean < 0);
}

}  // namespace bot
