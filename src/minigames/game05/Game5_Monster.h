#pragma once
// The monster under the walk: every good apple it catches counts down the apples still
// needed and joins the pile in its basket; a bad one fails the stage.
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "kit/DifficultyBand.h"

namespace eng {
class Text;
}
class Game5_GameMgr;
class Timer;

class Game5_Monster : public eng::Component {
public:
    static constexpr const char* kObjectName = "Game5_Monster";  // the solver finds it by this
    static constexpr int kPointsPerApple = 10;
    static constexpr int kCleared = -100;  // m_nMinCount once the clear has been made
    static constexpr int kPileSize = 3;

    int m_nCount = 0;
    int m_nAppleCount = 0;
    int m_nMinCount = 0;
    int m_nAppleScore = 0;
    // Set in the scene.
    Timer* m_tTimer = nullptr;
    Game5_GameMgr* m_sGameMgr = nullptr;  // set in the scene: the stage ends through it
    eng::Text* m_tAppleCount = nullptr;
    eng::ObjectTemplate gApple;

    bool SetTimer(bool bTime);
    void GameBalance();
    // Good apples needed by stage band; hard plays the top band.
    static constexpr ByBand<int> kAppleCount{2, 3, 4, 5};
    static int AppleCount(int stage, bool hard) { return kAppleCount.For(stage, hard); }

protected:
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void AddToPile();
    void ShowAppleCount();
};
