#pragma once
// Keep the character balanced: the figure itself runs the stage. It tips on by itself the way
// it leans; a finger on the left half turns it counter-clockwise, on the right half clockwise.
// A lean into either fall zone topples it (the stage is lost); still standing when the bar
// runs out, it has won.
#include <string_view>

#include "engine/scene/Routine.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"
#include "services/Player.h"

namespace eng {
class Animator;
class RectTransform;
}  // namespace eng
class Timer;

class Game10_Player : public Player, public StageController {
public:
    // Turning speeds in whole degrees per second, drawn from [from, to) per band.
    struct SpeedRange {
        int from;
        int to;
    };
    static constexpr ByBand<SpeedRange> kSpeedBands{{{{40, 50}, {50, 60}, {60, 70}, {70, 80}}}};

    // A fall zone: the readings that topple the figure and where the fall takes it.
    struct Fall {
        bool falls = false;
        float endRotation = 0;  // degrees, reached by the shortest way
        float endX = 0;         // local x, layout units
    };
    // Whether a lean reading in [0, 360) lies in a fall zone: [40, 50) counter-clockwise,
    // (310, 320] clockwise.
    static Fall FallFor(float angle);

    static constexpr float kBaseSpeed = 40;
    static constexpr float kStartDelay = 2.0f;
    static constexpr float kFallSeconds = 1.5f;
    static constexpr float kFallMarkSize = 320;  // the miss mark over the toppling figure, canvas units
    static constexpr float kUprightSeconds = 1.5f;
    static constexpr float kReportDelay = 2.0f;
    // The foot animator's parameters.
    static constexpr std::string_view kFootR = "FootR";
    static constexpr std::string_view kFootL = "FootL";
    static constexpr std::string_view kReverse = "Reverse";

    float m_fRLSpeed = 1;
    bool m_bRotation = true;
    bool m_bRL = true;
    bool m_bGameStart = false;
    std::string_view m_AnimationName = kFootR;
    float m_fCenter = 0;
    eng::RectTransform* m_tRectTransform = nullptr;
    eng::Animator* m_FootAnimator = nullptr;  // set in the scene

    float speed() const { return m_fSpeed; }
    // The lean as the engine reports it, in [0, 360).
    float Angle() const;

    void GameBalance();
    void GameStart();
    void TimerGameOver() override;
    eng::Routine GameOver(bool bGameOver, float fTime);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MouseStep();
    void TouchStep();
    void Press(bool left);
    void Release();
    void TurningStep();
    void FootSide(float angle);
    void FallCheck();
    void PlayerDie(float nLR, float nDieX);
    // Moves the named foot flag over to `foot` and makes it the current one.
    void SwitchFoot(std::string_view foot);
};
