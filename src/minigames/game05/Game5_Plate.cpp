#include "minigames/game05/Game5_Plate.h"

#include "core/Timer.h"
#include "minigames/game05/Game5_Player_Bullet.h"
#include "services/StageTimeout.h"

bool Game5_Plate::SetTimer(bool bTime) {
    if (!m_tTimer->m_bTimering) return true;
    m_tTimer->m_bTimering = bTime;
    return false;
}

void Game5_Plate::OnTriggerEnter2D(eng::Collider2D& other) {
    const Game5_Player_Bullet* apple = Game5_Player_Bullet::TakeBack(other);
    if (apple == nullptr || apple->m_bDie || !m_tTimer->m_bTimering) return;
    stagekit::ReportLoss(*m_tTimer);
}
