#pragma once
// The apple crane Kemlo drives back and forth along the top of the screen: it swings as it
// turns, holds one apple in its claw, and lets it go on a tap.
#include <memory>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/scene/Routine.h"
#include "services/Player.h"

namespace eng {
class SceneObject;
class Sprite;
}  // namespace eng

class Game5_Player : public Player {
public:
    static constexpr const char* kApplePool = "Game5_Player_Bullet";
    static constexpr const char* kGoodApple = "Game/Game5/Game5_Player/apple01";
    static constexpr const char* kBadApple = "Game/Game5/Game5_Player/apple02";
    static constexpr int kMostBadInARow = 2;
    // From the edges of the view to the walk's turning points.
    static constexpr float kTurnInset = 1.1f;
    static constexpr float kWalkBelowTop = 2.0f;
    // The held apple.
    static constexpr eng::Vec3 kHeldAt{0, -1.7f, 0};
    static constexpr eng::Vec3 kHeldScale{0.65f, 0.6f, 1};
    // After a drop: the next apple, the end of the drop lock, the claw closing again.
    static constexpr float kNextAppleSeconds = 0.3f;
    static constexpr float kDropLockSeconds = 0.5f;
    static constexpr float kArmSeconds = 0.3f;
    // One leg of the walk and the swings on the way (absolute angles about the depth axis).
    static constexpr float kWalkSeconds = 1.0f;
    static constexpr float kSwingSeconds = 0.1f;

    eng::Vec2 m_vecPos{1.7f, 3.5f};
    eng::Vec2 m_vParentCenter;
    bool m_bIsTouch = false;
    eng::Touch m_Touchs;
    eng::SceneObject* gMonster = nullptr;
    int m_nRandomIndex = 0;
    int m_nBlackCount = 0;
    // Set in the scene.
    eng::SceneObject* gLeftArm = nullptr;
    eng::SceneObject* gRightArm = nullptr;
    eng::SceneObject* gHead = nullptr;

    eng::Quat gLeftRot;
    eng::Quat gRightRot;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<eng::Sprite> m_sprGood;
    std::shared_ptr<eng::Sprite> m_sprBad;

    eng::Routine MoveX();
    eng::Routine CreateMonster(float fTime);
    eng::Routine TouchCount(float fTime);
    eng::Routine MoveArm(float fTime);
    bool DropTapped();
    void Drop();
    void FollowWithHead();
};
