#include "minigames/game05/Game5_Plate.h"

#include "core/ScenesMgr.h"
#include "core/Timer.h"
#include "engine/Collider2D.h"
#include "engine/SceneObject.h"
#include "minigames/game05/Game5_Player_Bullet.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

bool Game5_Plate::SetTimer(bool bTime) {
    if (!m_tTimer->m_bTimering) return true;
    m_tTimer->m_bTimering = bTime;
    return false;
}

void Game5_Plate::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::SceneObject& obj = other.sceneObject();
    auto* apple = obj.CompareTag("Player_Bullet") ? obj.GetComponent<Game5_Player_Bullet>() : nullptr;
    if (apple == nullptr) return;
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) pools->PushPool(apple->GetPoolName(), &obj, nullptr);
    if (apple->m_bDie || !m_tTimer->m_bTimering) return;
    m_tTimer->m_bTimering = false;
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->GameOver(true, 0);
    if (SoundMgr* sound = SoundMgr::Instance()) sound->EffectPlay("Fail");
}
