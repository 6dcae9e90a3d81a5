#pragma once
// Dodge the stones, collect the stars: the stage controller. It owns the timer and sends the
// stones in four waves; the character decides the outcome by play.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

class Timer;

class Game1_AvoidBullet_Mgr : public eng::Component, public StageController {
public:
    static constexpr const char* kStonePool = "Game1_Monster_Bullet";
    static constexpr float kStageSeconds = 15.0f;
    static constexpr float kStartDelay = 1.0f;  // from the first frame to GameStart
    static constexpr int kWaves = 4;
    static constexpr float kWaveInterval = 2.0f;

    int m_nMonsterCount = 0;
    // Set in the scene.

    void TimerGameOver() override;
    void GameBalance();
    void GameStart();
    // Stones per wave by stage band; hard plays the top band.
    static constexpr ByBand<int> kMonsterCount{1, 2, 2, 3};
    static int MonsterCount(int stage, bool hard) { return kMonsterCount.For(stage, hard); }

protected:
    void Awake() override;
    void Start() override;

private:
    eng::Routine CreateMonster(float fTime);
};
