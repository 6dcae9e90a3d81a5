#pragma once
// Switch lanes to dodge the cars: the stage controller. It scrolls the road and sends the cars
// at the band's pace, sounds the horns, and clears the stage when the bar runs out — lasting
// the ten seconds is the win.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

namespace eng {
class SceneObject;
}
class BG_Scroller;
class Game8_Monster;
class Timer;

class Game8_Mgr : public eng::Component, public StageController {
public:
    // The pace of one band.
    struct Balance {
        float createSpeed;  // seconds between waves
        float roadSpeed;    // the road's scroll, world units per second
        float carSpeed;     // world units per second
    };
    static constexpr ByBand<Balance> kBalance{{{
        {1.4f, 2.0f, 5.5f},
        {1.2f, 2.5f, 6.5f},
        {1.0f, 3.0f, 7.5f},
        {0.65f, 4.0f, 12.0f},
    }}};

    static constexpr const char* kCarPool = "Game8_Monster";
    static constexpr float kStageSeconds = 10.0f;
    static constexpr float kHornSeconds = 2.0f;
    static constexpr int kHorns = 3;
    static constexpr int kPointsPerWave = 2;

    std::array<int32_t, 3> m_RandomArr{0, 1, 2};
    int32_t m_nMonsterCount = 2;
    int32_t m_nRandomIndex = 0;
    int32_t nSoundIndex = 0;
    bool m_bStopMonster = false;
    // Every car sent, each once: a pooled car sent again is already here, so the list holds
    // every car that can be on the road (see TimerGameOver).
    std::vector<Game8_Monster*> m_MonsterList;
    int32_t m_nCarScore = 0;
    // Set in the scene.
    eng::SceneObject* m_gBackGround = nullptr;
    BG_Scroller* m_BG_Scroller = nullptr;
    float m_fCreateSpeed = 0;

    void TimerGameOver() override;
    void GameBalance();

protected:
    void Start() override;

private:
    eng::Routine CreateMonster(float fTime);
    eng::Routine SoundHorn(float fTime);
    void SendWave();
    void Record(Game8_Monster& car);
};
