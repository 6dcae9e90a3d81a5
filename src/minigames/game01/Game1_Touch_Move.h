#pragma once
// Drags the character: it glides toward the point under the last finger, kept inside the
// play area. A finger over a control does not steer, except one that slid onto it and has
// stayed a tenth of a second.
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Game1_Touch_Move : public eng::Component {
public:
    static constexpr float kInputDelay = 0.5f;  // from the first frame to GameStart
    static constexpr float kUICheckSeconds = 0.1f;
    static constexpr float kFollow = 8.0f;     // interpolation factor per second
    static constexpr float kArrived = 1e-10f;  // squared distance
    // How close to the edges of the view the character's centre may come: the rules' margins,
    // widened to the character's own picture (taken at its first frame) where that reaches
    // further, so no part of it goes past the right edge or under the top bar.
    static constexpr float kSideMargin = 0.35f;
    static constexpr float kBottomMargin = 0.55f;
    static constexpr float kTopMargin = 0.55f;  // below the top bar, which nothing enters
    float m_fLeftMargin = kSideMargin, m_fRightMargin = kSideMargin;
    float m_fBottomMargin = kBottomMargin, m_fTopMargin = kTopMargin;

    eng::Vec3 vecCursorPosition;
    eng::Vec2 m_vParentCenter;
    float m_fTopBar = 0;  // the top bar's depth in world units
    eng::Touch m_Touchs;
    bool m_bIsTouch = false;
    bool m_bUITouchCheck = false;
    bool m_bIsCheckUIOnOff = false;
    bool m_bIsUIMove = false;

    void GameStart();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TouchStep();
    void MoveStep();
    void FitMarginsToPicture();
    eng::Routine CheckUI();
};
