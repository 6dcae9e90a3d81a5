/*
 * Slides a monster from one side toward local x = 0 and raises m_bIsDead on arrival, which the
 * controller reads. SetInit chooses side, height and speed anew, so AddPosY must come after it.
 */
#include "minigames/game03/Game3_Monster.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"

void Game3_Monster::Awake() {
    Bullet::Awake();
    m_box = GetComponent<eng::BoxCollider2D>();
}

void Game3_Monster::GameBalance() { m_fMaxSpeed = kMaxSpeed.Current(); }

float Game3_Monster::Height() const { return m_box != nullptr ? m_box->size().y * transform().localScale().y : 0.0f; }

void Game3_Monster::SetInit() {
    GameBalance();
    m_nRandomIndex = eng::Random::Range(0, 2);
    // The two sides mirror each other: with m_vParentCenter.x at 3, the starts are 4.2 and -4.2.
    const float x = m_nRandomIndex == 1 ? m_vParentCenter.x + m_fOffSet : -m_vParentCenter.x - m_fOffSet;
    const float s = transform().localScale().y;
    const float hb = m_box != nullptr ? m_box->size().y : 0.0f;
    // One and a half scaled heights: a box 2 high at scale 0.5 gives 2 * (0.5 + 0.25) = 1.5.
    const float y = hb * (s + s * 0.5f) - m_vParentCenter.y;
    m_vEndPos = {x, y, 0};
    transform().SetPosition(m_vEndPos);
    fSpeed = eng::Random::Range(kSlowestSpeed, m_fMaxSpeed);
}

void Game3_Monster::AddPosY(float pfPosY) {
    eng::Vec3 p = transform().localPosition();
    p.y += pfPosY;
    transform().SetLocalPosition(p);
}

void Game3_Monster::Update() {
    if (m_bIsStop) return;
    eng::Transform& t = transform();
    const float x = t.localPosition().x;
    // The arrival shows on the frame after the monster crosses the centre.
    const bool fromRight = m_nRandomIndex == 1;
    if (fromRight ? x > 0 : x < 0) {
        const float step = fSpeed * eng::Time::deltaTime();
        t.Translate(t.right() * (fromRight ? -step : step));
    } else if (fromRight ? x < 0 : x > 0) {
        // After the snap x is 0, which matches neither branch, so the flag is not raised again
        // once the controller clears it.
        m_bIsDead = true;
        eng::Vec3 p = t.localPosition();
        p.x = 0;
        t.SetLocalPosition(p);
    }
}
