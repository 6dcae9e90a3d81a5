/*
 * Turns an arrow's overlap with the target into a counted hit, after which the arrow goes back to
 * its pool and the target moves to a random point of its sky rectangle.
 */
#include "minigames/game13/Game13_Target.h"

#include <string>

#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/game13/Game13_Arrow.h"
#include "minigames/game13/Game13_Player.h"
#include "services/ObjectPoolMgr.h"

void Game13_Target::OnTriggerEnter2D(eng::Collider2D& other) {
    if (m_sPlayer == nullptr || other.sceneObject().GetComponent<Game13_Arrow>() == nullptr) return;
    // A refused hit leaves both the arrow and the target as they are.
    if (!m_sPlayer->TargetHit(sceneObject())) return;
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) {
        pools->PushPool(std::string(Game13_Player::kArrowPool), &other.sceneObject(), nullptr);
    }
    MoveElsewhere();
}

void Game13_Target::MoveElsewhere() {
    const float x = eng::Random::Range(m_rSky.x, m_rSky.x + m_rSky.width);
    const float y = eng::Random::Range(m_rSky.y, m_rSky.y + m_rSky.height);
    transform().SetPosition({x, y, 0});
}
