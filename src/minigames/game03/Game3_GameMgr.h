#pragma once
// Stack the monsters: the stage controller. Two seconds in it sends the first monster and
// starts the 10-second count; every monster that reaches the centre or is landed on sends the
// next one a monster height higher, and from the fourth on the camera rises with the stack.
// Lasting out the time clears the stage with 5 points for every monster sent after the first.
#include "engine/scene/Component.h"
#include "kit/StageController.h"

class Game3_Monster;
class Game3_Player;
class Timer;

class Game3_GameMgr : public eng::Component, public StageController {
public:
    Game3_Monster* MonsterScript = nullptr;
    float m_fMonPosY = 0;
    int m_nCount = 0;
    Game3_Player* m_PlayerScript = nullptr;  // set in the scene

    static constexpr float kStageSeconds = 10.0f;
    // The pools of the sliding monsters and of the landing clouds, as the scene fills them.
    static constexpr const char* kMonsterPool = "Game3_Monster";
    static constexpr const char* kCloudPool = "Game3_Effect_Cloud";
    static constexpr float kFirstMonsterDelay = 2.0f;
    static constexpr float kTimerSoundDelay = 1.0f;
    static constexpr int kPointsPerMonster = 5;
    static constexpr int kCameraRisesFrom = 3;  // monsters sent after the first
    static constexpr float kCameraRiseSeconds = 1.0f;

    void TimerGameOver() override;
    void GameStart();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::Routine CreateMonster(float fTime);
    Game3_Monster* TakeMonster();
    void SendNextMonster();
    void RiseCamera(const Game3_Monster& monster);
};
