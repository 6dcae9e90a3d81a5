/*
 * Runs the archery toy: each unpaused frame turns the bow toward the pointer, then a press
 * launches a pooled arrow along it. Hits come back through TargetHit, which counts them only while
 * the timer runs. GameStart sets the timer going after kStartDelay, but aiming and shooting work
 * before that, until the stage is decided.
 */
#include "minigames/game13/Game13_Player.h"

#include <string>
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "core/text/Catalogue.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/ActionFeedback.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

void Game13_Player::Awake() { Expose("GameStart", &Game13_Player::GameStart); }

void Game13_Player::Start() {
    m_Camera = eng::Camera::main();
    ShowHits();
    SubscribeTimeout();
    Invoke(&Game13_Player::GameStart, kStartDelay);
}

void Game13_Player::GameStart() { SetTimer(true); }

// Nothing aims or shoots while the game is paused (the presses then belong to the pause panel)
// or once the count has run out.
void Game13_Player::Update() {
    if (Decided() || eng::Time::deltaTime() <= 0 || m_Camera == nullptr) return;
    Aim();
    // Aim has already run, so the arrow leaves toward this frame's pointer, not the last one.
    if (PressedThisFrame()) Fire();
}

void Game13_Player::Aim() {
    const eng::Vec2 pointer = eng::Input::mousePosition();
    const eng::Vec3 target = m_Camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    m_tArrow->SetRight(target.xy() - m_tArrow->position().xy());
}

bool Game13_Player::PressedThisFrame() {
    if (eng::Input::GetMouseButtonDown(0)) return true;
    for (const eng::Touch& touch : eng::Input::touches()) {
        // A finger that lands while another is held counts too; several in one frame still fire
        // one arrow.
        if (touch.phase == eng::TouchPhase::Began) return true;
    }
    return false;
}

void Game13_Player::Fire() {
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    eng::SceneObject* arrow = pools != nullptr ? pools->PopPool(kArrowPool, nullptr) : nullptr;
    // With no pool, or no arrow handed out, the press does nothing.
    if (arrow == nullptr) return;
    arrow->transform().SetPosition(m_tArrow->position());
    arrow->transform().SetRotation(m_tArrow->rotation());
    arrow->SetActive(true);
    if (auto* body = arrow->GetComponent<eng::RigidBody2D>()) body->SetVelocity(m_tArrow->right().xy() * kArrowSpeed);
}

bool Game13_Player::TargetHit(const eng::SceneObject& target) {
    // While the count is not running a hit returns false, with no score, label or sound.
    if (!m_tTimer->m_bTimering) return false;
    ++m_nHits;
    ShowHits();
    ActionFeedback::At(target, Verdict::Right, ActionCue().Label("+1"));
    PlayEffect("Game12_Star_Boom");
    return true;
}

void Game13_Player::ShowHits() {
    if (m_tHits != nullptr) m_tHits->SetText(Tr("toy.hits", {std::to_string(m_nHits)}));
}

// The toy's only ending: the count stops and the loss is reported at once, with no clip.
void Game13_Player::TimerGameOver() {
    if (!Decide(true)) return;
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->GameOver(true, 0);
}
