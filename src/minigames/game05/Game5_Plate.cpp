#include "minigames/game05/Game5_Plate.h"

#include "core/run/Timer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "kit/ActionFeedback.h"
#include "minigames/game05/Game5_GameMgr.h"
#include "minigames/game05/Game5_Player_Bullet.h"

bool Game5_Plate::SetTimer(bool bTime) {
    if (!m_tTimer->m_bTimering) return true;
    m_tTimer->m_bTimering = bTime;
    return false;
}

// A bad apple binned is a right drop; a good one lost here is a wrong one.
void Game5_Plate::OnTriggerEnter2D(eng::Collider2D& other) {
    const eng::Vec3 caughtAt = other.transform().position();
    const Game5_Player_Bullet* apple = Game5_Player_Bullet::TakeBack(other);
    if (apple == nullptr || !m_tTimer->m_bTimering) return;
    ActionFeedback::AtWorld(caughtAt, apple->m_bDie ? Verdict::Right : Verdict::Wrong);
    if (!apple->m_bDie) m_sGameMgr->Lose();
}
