#pragma once
// One pest: it rides its guide, turns its nose the way it flies, and is removed by a finger
// that comes down on it.
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class SceneObject;
}
class Game7_Control;

class Game7_Enemy : public eng::Component {
public:
    static constexpr float kPathFrom = 3.0f;  // seconds a path takes, drawn from [3, 7]
    static constexpr float kPathTo = 7.0f;
    static constexpr float kTurnFactor = 0.2f;
    static constexpr float kMaxTiltDegrees = 180.0f;
    static constexpr float kShakeAmount = 0.2f;
    static constexpr float kShakeSeconds = 0.2f;

    eng::SceneObject* m_gEnemy_Guide = nullptr;
    int m_iIndex = 0;
    eng::Touch tempTouchs;
    eng::Vec3 touchedPos;
    eng::Vec3 m_vParentCenter;
    float m_fMoveSpeed = 0;  // the current path's duration, in seconds
    float m_fx = 0;
    float m_fy = 0;
    float m_fRed = 0;
    float m_fAngle = 0;
    Game7_Control* m_sGame7_Control = nullptr;

    // Pairs the enemy with its guide and puts both at one random place and tilt.
    void SetStart(int Index, eng::SceneObject* guide, int GameNumber);
    void ResetMove();
    void Init() { ResetMove(); }  // the same, under its other name

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::Routine SetAnimation(float fMoveSpeed);
    void Move();
    void RayCast();
    bool TakeBeganTouch();
    void Hit();
};
