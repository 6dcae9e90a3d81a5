#pragma once
// The character on top of the stack: a touch makes it jump in place; coming down on a monster
// that slid underneath lands it there; a monster that hits it from the side, or any push off
// the centre, knocks it off the stack and loses the stage.
#include "engine/Input.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "services/Player.h"

namespace eng {
class Animator;
class Collider2D;
class RigidBody2D;
struct Collision2D;
}  // namespace eng
class Game3_GameMgr;
class Game3_Monster;
class Timer;

class Game3_Player : public Player {
public:
    eng::Animator* m_aAnimator = nullptr;
    eng::Touch m_Touchs;
    bool m_bIsGrounded = true;
    bool m_bIsJumping = false;  // set kLandingDelay into a jump: only then does a landing count
    bool m_bIsDead = false;
    Timer* m_tTimer = nullptr;
    Game3_GameMgr* m_sGameMgr = nullptr;  // set in the scene: a knock-off loses its stage

    static constexpr float kJumpHeight = 1.4f;
    static constexpr float kJumpSeconds = 1.2f;
    static constexpr float kLandingDelay = 0.6f;
    // A symmetric hop: its top comes exactly when landings start to count, so only the way
    // down lands, and the feet clear a monster's top for the middle half of the jump.
    static constexpr eng::Ease kJumpEase = eng::Ease::Linear;
    // Further than this from the centre the character has been pushed off the stack.
    static constexpr float kPushedOffX = 0.1f;
    static constexpr float kKnockOffX = 3.0f;
    static constexpr float kKnockOffSeconds = 0.5f;
    static constexpr float kKnockedOffCameraSize = 8.0f;
    // Contacts whose |monster y| + character y (local) reach this come from above.
    static constexpr float kFromAbove = 1.07f;
    // A side hit knocks off only when the monster's near edge is this far past the centre.
    static constexpr float kSideHitEdge = 0.2f;
    static constexpr float kEdgeNudge = 0.1f;
    static constexpr float kNudgedScaleX = 0.4f;
    static constexpr float kNudgeSeconds = 0.01f;
    static constexpr float kCloudRise = 0.31f;

    void SetTimer(bool bTime);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(eng::Collision2D& collision) override;

private:
    void JumpInput();
    void Jump();
    void CheckPushedOff();
    void ContactFromAbove(eng::Collision2D& collision, Game3_Monster* monster);
    void ContactFromSide(eng::Collision2D& collision, Game3_Monster* monster);
    void Landing(Game3_Monster* monster);
    // The knock-off sequence: off the stack toward x = fTargetX, and the stage is lost.
    void KnockOff(float fTargetX, Game3_Monster* hitter);
    eng::Routine Jumping(float fTime);

    eng::Collider2D* m_collider = nullptr;
    eng::RigidBody2D* m_body = nullptr;
    eng::Tween m_jump;
};
