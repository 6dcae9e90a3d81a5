/*
 * Turns touches into jumps, and contacts with monsters into landings or knock-offs. Jump clears
 * m_bIsGrounded and starts a delay that sets m_bIsJumping; a contact from above lands only while
 * the first is false and the second true. Landing resets both and flags the monster for the
 * controller, while KnockOff sets m_bIsDead and reports the loss.
 */
#include "minigames/game03/Game3_Player.h"

#include <cmath>

#include "core/run/Timer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "kit/ActionFeedback.h"
#include "minigames/game03/Game3_Effect_Cloud.h"
#include "minigames/game03/Game3_GameMgr.h"
#include "minigames/game03/Game3_Monster.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

namespace {
constexpr const char* kJumpBool = "Jump_C";
// Shows the falling pose once the character has been knocked off.
constexpr const char* kFallBool = "Fall_C";
constexpr const char* kMonsterTag = "Monster";

void SetAnimatorBool(eng::Animator* animator, const char* name, bool value) {
    if (animator != nullptr && animator->GetBool(name) != value) animator->SetBool(name, value);
}
}  // namespace

void Game3_Player::Awake() {
    m_collider = GetComponent<eng::Collider2D>();
    m_body = GetComponent<eng::RigidBody2D>();
}

void Game3_Player::Start() { m_aAnimator = GetComponent<eng::Animator>(); }

void Game3_Player::SetTimer(bool bTime) { m_tTimer->m_bTimering = bTime; }

void Game3_Player::Update() {
    JumpInput();
    CheckPushedOff();
}

void Game3_Player::FixedUpdate() {
    // The jump tween carries the character; gravity must not build up speed meanwhile, or the
    // simulated body would run ahead of the drawn one and meet monsters early.
    if (m_jump.IsActive() && m_body != nullptr) m_body->SetVelocity({0, 0});
}

void Game3_Player::JumpInput() {
    const auto& touches = eng::Input::touches();
    if (touches.empty()) return;
    m_Touchs = touches.back();
    if (eng::EventSystem::IsPointerOverGameObject(m_Touchs.fingerId)) return;
    // Moved counts as well as Began, so a finger dragged while still down starts the next jump
    // once the character is grounded.
    if (m_Touchs.phase != eng::TouchPhase::Began && m_Touchs.phase != eng::TouchPhase::Moved) return;
    if (!m_bIsGrounded) return;
    Jump();
}

void Game3_Player::Jump() {
    m_bIsGrounded = false;
    PlayEffect("Game14_Jump");
    StartRoutine(Jumping(kLandingDelay));
    eng::Transform& t = transform();
    // Start and end are the same point, which makes the hop vertical. The handle is kept so that
    // FixedUpdate can tell when the tween is running.
    m_jump = eng::Tweens::Jump(t, t.position(), kJumpHeight, 1, kJumpSeconds).SetEase(kJumpEase);
    SetAnimatorBool(m_aAnimator, kJumpBool, true);
}

eng::Routine Game3_Player::Jumping(float fTime) {
    co_await eng::WaitSeconds{fTime};
    m_bIsJumping = true;
}

// Called each frame, even during the slide that KnockOff starts; the m_bIsDead check there absorbs
// the repeats. The character goes on toward the side it has drifted to: x = 0.15 sends it to 3.
void Game3_Player::CheckPushedOff() {
    const float x = transform().localPosition().x;
    if (x > kPushedOffX)
        KnockOff(kKnockOffX, nullptr);
    else if (x < -kPushedOffX)
        KnockOff(-kKnockOffX, nullptr);
}

void Game3_Player::OnCollisionEnter2D(eng::Collision2D& collision) {
    if (collision.gameObject == nullptr || !collision.gameObject->CompareTag(kMonsterTag)) return;
    auto* monster = collision.gameObject->GetComponent<Game3_Monster>();
    // For a monster below y = 0 this sum is the character's height over it. With the monster at
    // -2, a character at -0.9 gives 1.1 and counts as above; at -1 it gives 1.0 and counts as a
    // side hit.
    const float above = std::fabs(collision.gameObject->transform().localPosition().y) + transform().localPosition().y;
    if (above >= kFromAbove)
        ContactFromAbove(collision, monster);
    else
        ContactFromSide(collision, monster);
}

void Game3_Player::ContactFromAbove(eng::Collision2D& collision, Game3_Monster* monster) {
    eng::Transform& other = collision.gameObject->transform();
    if (!m_bIsGrounded && m_collider != nullptr && collision.collider != nullptr) {
        // Coming down on the very edge of a monster: it shifts a little further underneath.
        const float wP = m_collider->bounds().width;
        const float wM = collision.collider->bounds().width;
        const float mx = other.localPosition().x;
        float nudge = 0;
        // Compares a quarter of the character's width with how far the monster reaches past the
        // centre. With both widths 1 and mx = 0.3, 0.25 exceeds 0.2, so the monster moves left to
        // 0.2; mx = -0.3 is the mirror case.
        if (wP * 0.25f > wM * 0.5f - mx)
            nudge = -kEdgeNudge;
        else if (wP * 0.25f > wM * 0.5f + mx)
            nudge = kEdgeNudge;
        if (nudge != 0) {
            eng::Vec3 p = other.localPosition();
            p.x += nudge;
            other.SetLocalPosition(p);
            eng::Tweens::ScaleX(other, kNudgedScaleX, kNudgeSeconds);
        }
    }
    if (m_bIsGrounded || !m_bIsJumping) return;  // on the way up: not a landing
    Landing(monster);
}

void Game3_Player::Landing(Game3_Monster* monster) {
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) {
        if (eng::SceneObject* cloud = pools->PopPool(Game3_GameMgr::kCloudPool, nullptr)) {
            if (auto* effect = cloud->GetComponent<Game3_Effect_Cloud>()) {
                effect->SetInit(transform().localPosition() + eng::Vec3{0, kCloudRise, 0});
            }
            cloud->SetActive(true);
        }
    }
    m_bIsGrounded = true;
    m_bIsJumping = false;
    // Ends the jump at the point of contact. Left running, the tween would carry the character on
    // down to its take-off height, though it now stands on a higher monster.
    eng::Tweens::Kill(transform());
    PlayEffect("Game3_Landing");
    SetAnimatorBool(m_aAnimator, kJumpBool, false);
    if (monster != nullptr) {
        // A monster landed on for the first time joins the stack: that landing is the right action.
        if (!monster->m_bIsDead) ActionFeedback::At(monster->sceneObject(), Verdict::Right);
        monster->m_bIsStop = true;
        // The controller looks at its newest monster alone, so this calls for a successor only if
        // the monster landed on is still that one.
        monster->m_bIsDead = true;
    }
}

void Game3_Player::ContactFromSide(eng::Collision2D& collision, Game3_Monster* monster) {
    if (collision.collider == nullptr) return;
    const float wM = collision.collider->bounds().width;
    const float mx = collision.gameObject->transform().localPosition().x;
    // With wM = 1, a monster at mx = 0.8 gives -0.3, below -0.2, and knocks the character left. At
    // mx = 0.6 the result is -0.1 and the contact has no effect.
    if (wM * 0.5f - mx < -kSideHitEdge)
        KnockOff(-kKnockOffX, monster);  // hit from the right
    else if (wM * 0.5f + mx < -kSideHitEdge)
        KnockOff(kKnockOffX, monster);  // hit from the left
}

void Game3_Player::KnockOff(float fTargetX, Game3_Monster* hitter) {
    // Side contacts and the drift check can both get here, over several frames; this keeps the
    // feedback, the sound and the loss to a single time.
    if (m_bIsDead) return;
    ActionFeedback::At(sceneObject(), Verdict::Wrong);
    PlayEffect("Game3_Hit");
    eng::Transform& t = transform();
    // The kill has to come before the new move: it ends a jump that would compete for the
    // position, and afterwards it would end the slide as well.
    eng::Tweens::Kill(t);
    eng::Tweens::LocalMoveX(t, fTargetX, kKnockOffSeconds);
    if (hitter != nullptr) hitter->m_bIsStop = true;
    // Not being grounded also keeps JumpInput from starting a jump during the fall.
    m_bIsGrounded = false;
    if (m_collider != nullptr) m_collider->SetTrigger(true);  // falls through the stack
    if (eng::Camera* camera = eng::Camera::main()) camera->SetOrthographicSize(kKnockedOffCameraSize);
    SetAnimatorBool(m_aAnimator, kFallBool, true);
    m_bIsDead = true;
    if (m_sGameMgr != nullptr) m_sGameMgr->Lose();
}
