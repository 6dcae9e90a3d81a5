/*
 * Compares the held apple's place across the screen with the trigger boxes of the monster and the
 * plate, and taps when a drop now would serve the goal. Only x is weighed, so the apple is taken
 * to fall straight down. ShouldDrop decides from the scene alone, and Step owns the finger.
 */
#include "bot/Game5Solver.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "minigames/game05/Game5_Monster.h"
#include "minigames/game05/Game5_Plate.h"
#include "minigames/game05/Game5_Player.h"
#include "minigames/game05/Game5_Player_Bullet.h"

namespace bot {
namespace {

// A catcher's trigger across the screen: its centre and half width.
struct Span {
    float centre = 0;
    // A negative half width keeps Holds false at any x, so a catcher that was not found never
    // counts as being under the apple.
    float half = -1;  // none
    bool Holds(float x, float margin) const { return std::fabs(x - centre) < half - margin; }
    bool Misses(float x, float reach) const { return std::fabs(x - centre) > half + reach; }
};

Span TriggerSpan(const char* name) {
    eng::SceneObject* obj = eng::Find(name);
    auto* box = obj != nullptr ? obj->GetComponent<eng::BoxCollider2D>() : nullptr;
    if (box == nullptr) return {};
    const eng::Rect r = box->bounds();
    return {r.x + r.width / 2, r.width / 2};
}

}  // namespace

bool Game5Solver::ShouldDrop(const Game5_Player& player, Goal goal) {
    if (player.gMonster == nullptr || player.m_bIsTouch) return false;
    // Despite its name, gMonster is the apple in the claw.
    auto* apple = player.gMonster->GetComponent<Game5_Player_Bullet>();
    auto* body = player.gMonster->GetComponent<eng::CircleCollider2D>();
    if (apple == nullptr || body == nullptr) return false;
    const eng::Rect r = body->bounds();
    const float x = r.x + r.width / 2;
    const float reach = r.width / 2;
    const Span monster = TriggerSpan(Game5_Monster::kObjectName);
    const Span plate = TriggerSpan(Game5_Plate::kObjectName);
    // m_bDie marks a bad apple. With a monster half width of 1 and an apple radius of 0.5, a good
    // apple needs its centre within 0.7 of the monster's, a bad one more than 1.9 away.
    if (goal == Goal::Win) return apple->m_bDie ? monster.Misses(x, reach + kClear) : monster.Holds(x, kInside);
    return apple->m_bDie ? monster.Holds(x, kInside) : plate.Holds(x, kInside);
}

void Game5Solver::Step(Goal goal, BotInput& finger) {
    if (!finger.ready()) return;
    const Game5_Player* player = eng::FindObjectOfType<Game5_Player>();
    if (player != nullptr && ShouldDrop(*player, goal)) finger.Tap(kTapPoint);
}

}  // namespace bot
