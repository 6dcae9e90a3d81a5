#include "minigames/game01/Game1_Monster_Bullet.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "services/CameraExtents.h"

void Game1_Monster_Bullet::GameBalance() { m_fMaxSpeed = kMaxSpeed.Current(); }

void Game1_Monster_Bullet::SetInit() {
    GameBalance();
    if (!m_sprStone.empty()) {
        if (auto* renderer = GetComponent<eng::SpriteRenderer>()) {
            renderer->SetSprite(m_sprStone[eng::Random::Range(0, static_cast<int>(m_sprStone.size()))]);
        }
    }
    const float cx = m_vParentCenter.x;
    const float cy = m_vParentCenter.y;
    const float o = m_fOffset;
    // Left and right share one draw (the right edge is its mirror), as do top and bottom;
    // the ranges are shifted by -o at both ends.
    m_nRandomIndex = eng::Random::Range(0, 4);
    const bool sideways = m_nRandomIndex == 0 || m_nRandomIndex == 2;
    if (sideways) {
        m_vEndPos = {-cx - o, eng::Random::Range(-cy - o, cy - o), 0};
    } else {
        m_vEndPos = {eng::Random::Range(-cx - o, cx - o), cy + o, 0};
    }
    const bool mirrored = m_nRandomIndex == 1 || m_nRandomIndex == 2;
    eng::Vec3 at = mirrored ? -m_vEndPos : m_vEndPos;
    // Stones come in under the top bar's edge, not from behind it: the play area ends there.
    at.y = std::min(at.y, cy - TopBarWorldDepth() + o);
    transform().SetLocalPosition(at);
    // Up axis toward the origin, the centre of the play area.
    const float heading = std::atan2(-at.y, -at.x) * eng::kRad2Deg - 90.0f;
    transform().SetLocalEulerAngles({0, 0, heading});
    fSpeed = eng::Random::Range(kMinSpeed, m_fMaxSpeed);
}

bool Game1_Monster_Bullet::OutOfBounds() const {
    const eng::Vec3 p = transform().localPosition();
    const float bx = m_vParentCenter.x + m_fOffset + kTurnBack;
    const float by = m_vParentCenter.y + m_fOffset + kTurnBack;
    return p.x > bx || p.x < -bx || p.y > by || p.y < -by;
}

void Game1_Monster_Bullet::Update() {
    if (OutOfBounds()) SetInit();
    transform().SetLocalPosition(transform().localPosition() + transform().up() * (fSpeed * eng::Time::deltaTime()));
}
