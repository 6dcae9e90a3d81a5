#pragma once
// Jump up the platforms with the power bar: the stage controller. The power bar sweeps back
// and forth; a tap while it is inside the marked zone jumps the character to the next of
// the five zigzag platforms, then the bar rests for a second and restarts from one end. A tap
// outside the zone makes a short jump and a fall. Reaching the fifth platform clears the
// stage with 20 points; the 15-second bar running out first loses it.
#include <vector>

#include "engine/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "kit/ActionFeedback.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

namespace eng {
class SceneObject;
class Slider;
}  // namespace eng
class Game11_Player;
class Timer;

// One band's power bar: the zone (inclusive at both ends), the sweep speed in bar units per
// second, and the bar's picture, whose marked zone is drawn to those numbers.
struct Game11_Balance {
    float fMinvalue;
    float fMaxValue;
    float fSliderSpeed;
    const char* sBarSprite;
};

class Game11_Mgr : public eng::Component, public StageController {
public:
    static constexpr ByBand<Game11_Balance> kBalance{{{
        {3.1f, 6.9f, 9.0f, "Game/Game11/Game11/long_bar0"},
        {3.75f, 6.25f, 9.0f, "Game/Game11/Game11/long_bar1"},
        {3.75f, 6.25f, 10.0f, "Game/Game11/Game11/long_bar1"},
        {4.4f, 5.6f, 11.0f, "Game/Game11/Game11/long_bar2"},
    }}};
    static constexpr float kStageSeconds = 15.0f;
    static constexpr const char* kMonsterPool = "Game11_Monster";
    // Platforms stand alternately this far right and left of the middle, 2 units apart.
    static constexpr float kPlatformX = 1.5f;
    static constexpr float kPauseSeconds = 1.0f;  // the bar's rest after a hit
    static constexpr float kBarMarkSize = 170;    // an answer's mark on the power bar, canvas units
    static constexpr float kFallDelay = 0.3f;     // a miss falls in the middle of its short jump
    static constexpr float kReportDelay = 0.5f;   // the fall shows before the loss is reported
    static constexpr int kCameraClimbsFrom = 2;   // hits after which the camera climbs
    static constexpr float kCameraClimbSeconds = 1.0f;
    static constexpr int kPointsPerPlatform = 5;

    eng::Slider* m_gSlider = nullptr;  // set in the scene: the power bar
    float m_fMinvalue = 3.1f;
    float m_fMaxValue = 6.9f;
    float m_fSliderSpeed = 9.0f;
    bool m_bIsCheckValue = false;  // true: moving down toward the minimum
    bool m_bIsStop = false;
    std::vector<eng::SceneObject*> m_gMonsterList;  // the platforms, lowest first
    int m_nMonsterCount = 5;
    int m_nPlayerJumpCount = 0;
    float m_fPlayerOffsetY = 0.72f;
    int m_nRandomIndex = 0;
    eng::Touch m_Touchs;
    Game11_Player* m_gPlayer = nullptr;  // set in the scene

    // The zone test of a bar value: neither above the zone's top nor below its bottom.
    bool InZone(float fValue) const { return !(fValue > m_fMaxValue) && !(fValue < m_fMinvalue); }
    // The platforms have been laid out and there is one above the character's.
    bool HasNextPlatform() const;

    void GameBalance();
    void TimerGameOver() override;
    void GameOver();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TouchStop();
    void CheckValue();
    void MoveValue();
    void Hit();
    void Miss();
    void MarkNeedle(Verdict verdict) const;
    void MarkZone() const;
    void ClimbCamera();
    eng::Routine CreateMonster(float fTime);
    eng::Routine StartTimer(float fTime);
    eng::Routine DiePlayer(float fTime);
};
