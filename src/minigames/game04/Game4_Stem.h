#pragma once
// Shake down the grapes: every second completed tap shakes the vine and drops the next
// bunch; dropping them all before the short bar runs out clears the stage.
#include <vector>

#include "engine/scene/Component.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

namespace eng {
class Transform;
}
class Timer;

class Game4_Stem : public eng::Component, public StageController {
public:
    std::vector<eng::Transform*> m_tGrapes;  // the stem's children, last first
    int nTouchCount = 0;
    int nGrapesCount = 0;
    bool m_bStop = true;

    static constexpr float kStartDelay = 2.0f;
    static constexpr int kTapsPerDrop = 2;
    // A dropped bunch falls to the bottom of the view.
    static constexpr float kDropToY = -10.0f;
    static constexpr float kDropSeconds = 1.2f;
    static constexpr float kSupportShake = 0.05f;
    static constexpr float kStemShake = 0.1f;
    static constexpr float kShakeSeconds = 0.1f;

    // The bar's length in seconds: a draw within the band's range where it has one.
    struct SecondsRange {
        float shortest;
        float longest;
    };
    static constexpr ByBand<SecondsRange> kStageSeconds{{4.0f, 4.0f}, {3.5f, 3.9f}, {3.3f, 3.5f}, {3.0f, 3.0f}};
    static float StageSeconds(int stage, bool hard);

    void GameBalance();
    void StartTimer();
    void TimerGameOver() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Touch();
    void DropNextBunch();
};
