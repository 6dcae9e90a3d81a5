#pragma once
// Tap the flying enemies: the stage's difficulty, count and outcome. The enemies report each
// hit here; the last one wakes the character and clears the stage two seconds later.
#include <cstdint>

#include "engine/scene/Component.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

namespace eng {
class SceneObject;
}
class Timer;

// One band's setting: the enemy count is drawn from [enemiesFrom, enemiesBelow).
struct Game7Balance {
    int enemiesFrom;
    int enemiesBelow;
    float seconds;
};

// Stages 10 and 20 play the hardest row: the bands are 1–9, 11–19 and 21–29.
inline constexpr BandRule kGame7Bands{.edgeStagesHardest = true};

class Game7_Control : public eng::Component, public StageController {
public:
    static constexpr const char* kObjectName = "Game7_Control";  // the enemies find it by this
    static constexpr ByBand<Game7Balance> kBalance{{{{4, 6, 6.0f}, {6, 8, 5.0f}, {7, 9, 4.0f}, {9, 10, 4.0f}}}};
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kClearDelay = 2.0f;

    int m_nEnemyCount = 0;
    eng::SceneObject* m_gGame7_Player = nullptr;  // set in the scene
    // The stage is decided: a tap after the timeout removes nothing (no "Clear" over "Fail").

    void GameBalance();
    void StartTimer();
    void TimerGameOver() override;
    void SetEnemyDie();

    // One touch removes one enemy: the enemies that test it after the first hit of a frame
    // see the frame as taken (a hidden enemy's collider is gone at once, which would otherwise
    // let the one under it answer the same touch).
    bool TouchTakenThisFrame() const;
    void TakeTouchThisFrame();

protected:
    void Awake() override;

private:
    uint64_t m_nHitFrame = UINT64_MAX;
};
