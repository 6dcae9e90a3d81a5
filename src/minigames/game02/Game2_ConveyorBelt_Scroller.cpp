/*
 * Moves the belt pieces left by speed times frame time; Start works out the pace from the stage
 * and the wrap distances from the first piece's width.
 */
#include "minigames/game02/Game2_ConveyorBelt_Scroller.h"

#include "core/run/DataMgr.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

void Game2_ConveyorBelt_Scroller::Start() {
    DataMgr* data = DataMgr::Instance();
    m_fSpeed = SpeedFor(data != nullptr ? data->m_nStage : 1);
    if (m_tConveyorBelt.empty()) return;
    const auto* piece = m_tConveyorBelt[0]->sceneObject().GetComponent<eng::SpriteRenderer>();
    const float w = piece != nullptr ? piece->bounds().width : 0;
    // Two 12-unit pieces give -7.2 and 14.4: a piece passing -7.2 returns near 7.2, one spacing
    // after the other at 0.
    m_fLeftPosX = -kPieceSpacing * w;
    m_fRightPosX = kPieceSpacing * w * static_cast<float>(m_tConveyorBelt.size());
}

void Game2_ConveyorBelt_Scroller::Update() {
    const float step = m_fSpeed * eng::Time::deltaTime();
    for (eng::Transform* piece : m_tConveyorBelt) {
        eng::Vec3 p = piece->position();
        p.x -= step;
        if (p.x < m_fLeftPosX) {
            // Adding the length, rather than setting a fixed x, keeps the overshoot and so the
            // spacing.
            p.x += m_fRightPosX;
            p.z = 0;
        }
        piece->SetPosition(p);
    }
}
