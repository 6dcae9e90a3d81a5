#include "minigames/game12/Game12_Seesaw.h"

#include "engine/Random.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/game12/Game12_Weinbeere.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

void Game12_Seesaw::Awake() { m_body = GetComponent<eng::RigidBody2D>(); }

void Game12_Seesaw::Start() { InitFirstWeinBeere(); }

void Game12_Seesaw::FixedUpdate() {
    transform().SetPosition({0, 0, 0});
    SwingSound();
    LimitTilt();
}

// The step that follows a physics step may have carried the board a hair past its stop:
// held here too, so no frame ever shows it beyond the limit.
void Game12_Seesaw::Update() { LimitTilt(); }

void Game12_Seesaw::SwingSound() {
    const float world = transform().eulerAngles().z;
    const float local = transform().localEulerAngles().z;
    if (world > 0 && local < kRightSwingBelow && !m_bSeesawSoundRight) {
        m_bSeesawSoundRight = true;
        m_bSeesawSoundLeft = false;
        PlayEffect("Game12_Seesaw");
    }
    if (world > kLeftSwingFrom && world < kLeftSwingBelow && !m_bSeesawSoundLeft) {
        m_bSeesawSoundLeft = true;
        m_bSeesawSoundRight = false;
        PlayEffect("Game12_Seesaw");
    }
}

// Set back to the stop, the board also loses the spin that carried it there: the teleport
// keeps a body's velocity, and a spin gathered while the character stands at one end would
// otherwise carry it further past the stop at every step.
void Game12_Seesaw::LimitTilt() {
    const float z = transform().localEulerAngles().z;
    if (z > kTiltLimit && z < kLeftCatchFrom) {
        transform().SetLocalEulerAngles({0, 0, kTiltLimit});
        if (m_body != nullptr && m_body->angularVelocity() > 0) m_body->SetAngularVelocity(0);
    } else if (z > kRightCatchFrom && z < 360 - kTiltLimit) {
        transform().SetLocalEulerAngles({0, 0, -kTiltLimit});
        if (m_body != nullptr && m_body->angularVelocity() < 0) m_body->SetAngularVelocity(0);
    }
}

void Game12_Seesaw::InitFirstWeinBeere() {
    m_iRandom = eng::Random::Range(0, 2);
    PlaceStar(kFirstSpots[m_iRandom]);
}

void Game12_Seesaw::CreateWeinBeere() { StartRoutine(InitWeinBeere()); }

eng::Routine Game12_Seesaw::InitWeinBeere() {
    co_await eng::WaitSeconds{kStarDelay};
    int index = m_iRandom;
    while (index == m_iRandom) index = eng::Random::Range(0, 3);
    m_iRandom = index;
    PlaceStar(kSpots[index]);
}

void Game12_Seesaw::PlaceStar(float x) {
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    if (pools == nullptr) return;
    eng::SceneObject* star = pools->PopPool(kStarPool, nullptr);
    if (star == nullptr) return;
    eng::Transform& t = star->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition({x, kStarHeight, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    star->SetActive(true);
    if (auto* fade = star->GetComponent<Game12_Weinbeere>()) fade->FadeIn(kFadeSeconds);
}
