#pragma once
// Collect the stars on the seesaw: the character is the stage's controller. A finger held on
// the right half of the screen runs it right, on the left half left; lifting it stops. Running
// into a star collects it; the last one clears the stage, dropping to the bottom edge fails it.
#include "engine/Math.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"
#include "services/Player.h"

namespace eng {
class Animator;
class Collider2D;
class RigidBody2D;
class SceneObject;
class Text;
class Transform;
}  // namespace eng
class Game12_Seesaw;
class Timer;

class Game12_Player : public Player, public StageController {
public:
    struct Balance {
        int stars;
        float seconds;
    };
    static constexpr ByBand<Balance> kBalance{{2, 10.0f}, {3, 10.0f}, {4, 11.0f}, {4, 10.0f}};

    static constexpr float kRunSpeed = 4.0f;
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kOutcomeDelay = 2.0f;
    static constexpr float kFallMarkRise = 1.2f;  // the miss mark this far above the bottom edge, world units
    static constexpr const char* kRunBool = "Run_R";
    static constexpr const char* kStarEndBool = "Star_End";
    static constexpr const char* kStarTag = "Monster";

    int nWeinbeereCount = 0;
    bool m_bMove = false;
    eng::Vec3 m_vDirection{1, 0, 0};
    bool m_bDie = false;
    eng::Vec2 m_vCenter{};
    eng::SceneObject* m_gObject_Seesaw = nullptr;  // set in the scene
    Game12_Seesaw* m_sSeesaw = nullptr;
    eng::Text* m_tStarCount = nullptr;  // set in the scene
    eng::RigidBody2D* m_Rigidbody2D = nullptr;
    eng::Transform* m_tChild = nullptr;
    eng::Animator* m_Animator = nullptr;

    float speed() const { return m_fSpeed; }

    void GameBalance();
    void GameStart();
    void TimerGameOver() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void TouchStep();
    void FallCheck();
    void ShowCount();
    void CollectedAll();
    void StopRunning();
};
