#pragma once
// The running character: a touch-down on the left or right third of the screen moves it one
// lane that way (never off the road), one on the middle third one lane toward the touch; a
// car it touches fails the stage.
#include "engine/Input.h"
#include "engine/Math.h"
#include "services/Player.h"

namespace eng {
class Animator;
class Collider2D;
class SceneObject;
}  // namespace eng
class Game8_Mgr;
class Timer;

class Game8_Player : public Player {
public:
    static constexpr const char* kRunBool = "Back_Run";
    // The animator's states: the run seen from behind, the knock-down and the cheer.
    static constexpr const char* kRunState = "Back_Run";
    static constexpr const char* kFallState = "Fall";
    static constexpr const char* kCheerState = "Happy";
    static constexpr float kFallToY = -8.0f;
    static constexpr float kFallSeconds = 1.0f;

    eng::Vec2 m_vParentCenter;
    eng::Animator* m_aAnimator = nullptr;
    eng::Touch m_Touchs;
    float m_fMoveX = 3.65f;
    bool m_bIsDead = false;
    // Set in the scene.
    Timer* m_tTimer = nullptr;
    Game8_Mgr* m_sMgr = nullptr;  // set in the scene: the stage ends through it

    void SetTimer(bool bTime);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void ChangeLane();
    void HitByCar(eng::SceneObject& car);
    void CheerAtTheClear();
};
