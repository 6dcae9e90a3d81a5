/*
 * Turns the gap between the sliding monster and the character into seconds, and taps once that
 * time falls within the lead for the goal. Nothing is kept between calls: each Step measures
 * afresh, and the grounded check in SecondsToContact holds back taps in mid-air.
 */
#include "bot/Game3Solver.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/game03/Game3_GameMgr.h"
#include "minigames/game03/Game3_Monster.h"
#include "minigames/game03/Game3_Player.h"

namespace bot {
namespace {

float HalfWidth(const eng::Component& c) {
    const auto* box = c.GetComponent<eng::BoxCollider2D>();
    return box != nullptr ? box->bounds().width / 2 : 0.0f;
}

}  // namespace

float Game3Solver::SecondsToContact(const Game3_GameMgr& game) {
    const Game3_Monster* monster = game.MonsterScript;
    const Game3_Player* player = game.m_PlayerScript;
    if (monster == nullptr || player == nullptr || monster->m_bIsStop || monster->fSpeed <= 0) return -1;
    if (!player->m_bIsGrounded || player->m_bIsDead || !player->isActiveAndEnabled()) return -1;
    // Centre distance less both half widths: centres 5 apart with halves 1 and 0.5 leave 3.5,
    // which at speed 7 is 0.5 s, inside kWinLead.
    const float gap = std::fabs(monster->transform().position().x - player->transform().position().x) -
                      HalfWidth(*monster) - HalfWidth(*player);
    return gap / monster->fSpeed;
}

void Game3Solver::Step(Goal goal, BotInput& finger) {
    if (!finger.ready()) return;
    const Game3_GameMgr* game = eng::FindObjectOfType<Game3_GameMgr>();
    if (game == nullptr) return;
    const float seconds = SecondsToContact(*game);
    // The lower bound drops both the -1 answer and boxes that already overlap.
    if (seconds > 0 && seconds <= (goal == Goal::Win ? kWinLead : kLoseLead)) finger.Tap(kTapPoint);
}

}  // namespace bot
