/*
 * Takes a pooled star through one life, from activation to its return. OnEnable places it,
 * restores its alpha, pops it up and starts the life wait; when that ends, an animator flag leads
 * to the end state, whose progress Update turns into the fade. A pick-up cuts this short by
 * calling PushPool directly.
 */
#include "minigames/game01/Game1_Effect_Star.h"

#include "engine/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "services/CameraExtents.h"
#include "services/ObjectPoolMgr.h"

void Game1_Effect_Star::Awake() {
    Effect::Awake();
    m_vScreenCenter = MainCameraHalfExtents();
    m_fTopBar = TopBarWorldDepth();
}

void Game1_Effect_Star::OnEnable() {
    // The place comes first because it draws the scale that Appear grows to. ShowFade(0) makes a
    // reused star opaque again after its last fade.
    SetRandomPlace();
    ShowFade(0);
    Appear();
    StartRoutine(EndCheck(kLifeSeconds));
}

// A star taken within its first 0.25 s is still growing; the tween must not run on into its next
// life.
void Game1_Effect_Star::OnDisable() { eng::Tweens::Kill(transform()); }

void Game1_Effect_Star::SetRandomPlace() {
    const float cx = m_vScreenCenter.x;
    const float cy = m_vScreenCenter.y;
    // With half extents 3 by 5 and a top bar 1 deep, x falls in -2.3 to 2.3 and y in -4.3 to 3.3.
    transform().SetPosition(
        {eng::Random::Range(kInset - cx, cx - kInset), eng::Random::Range(kInset - cy, cy - m_fTopBar - kInset), 0});
    m_fScale = eng::Random::Range(kMinScale, kMaxScale);
    transform().SetLocalScale({m_fScale, m_fScale, 1});
}

void Game1_Effect_Star::Appear() {
    transform().SetLocalScale({0, 0, 1});
    eng::Tweens::Scale(transform(), {m_fScale, m_fScale, 1}, kAppearSeconds).SetEase(eng::Ease::OutBack);
}

eng::Routine Game1_Effect_Star::EndCheck(float fTime) {
    co_await eng::WaitSeconds{fTime};
    if (m_aAnimator != nullptr) m_aAnimator->SetBool(kCheck, true);
}

bool Game1_Effect_Star::Fading() const { return m_aAnimator != nullptr && m_aAnimator->GetBool(kCheck); }

void Game1_Effect_Star::Update() {
    if (m_aAnimator == nullptr) return;
    const eng::AnimatorStateInfo state = m_aAnimator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName(kEndState)) return;
    // Alpha is the rest of the state's time: 0.25 gives 0.75.
    ShowFade(state.normalizedTime);
    if (state.normalizedTime >= kReturnTime) PushPool();
}

void Game1_Effect_Star::PushPool() {
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) pools->PushPool(m_PoolName, &sceneObject(), nullptr);
}

void Game1_Effect_Star::ShowFade(float normalizedTime) {
    auto* renderer = GetComponent<eng::SpriteRenderer>();
    if (renderer == nullptr) return;
    eng::Color c = renderer->color();
    c.a = eng::mathf::Clamp01(1.0f - normalizedTime);
    renderer->SetColor(c);
}
