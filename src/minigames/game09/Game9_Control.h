#pragma once
// Send each character to its bottle: a column of Nubbis and Yorris, two buttons, one press per
// character at the front. A right press sends it running to its bottle and the column steps
// down; a wrong one fails the stage at once; both bottles full clears it.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/ActionFeedback.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"
#include "minigames/game09/Game9_Player.h"

namespace eng {
class Button;
class RectTransform;
class SceneObject;
}  // namespace eng
class Timer;

class Game9_Control : public eng::Component, public StageController {
public:
    struct Balance {
        int m_nEnemyCount;  // characters in the column
        float fSeconds;     // the bar's length
    };
    static constexpr ByBand<Balance> kBalance{{10, 8.0f}, {12, 8.0f}, {14, 8.0f}, {15, 7.0f}};

    static constexpr float kStartDelay = 2.0f;
    // The pools of the two kinds of character, by Game9_Player::PLAYER_CHARACTER.
    static constexpr const char* kPoolNames[] = {"Game9_Nubbi", "Game9_Yorri"};
    static constexpr float kStepSeconds = 0.5f;  // the column's step down after a right press
    // A fill's height at which it takes no more, and the height that counts as full: the
    // integer steps of 364 leave a bottle that has all its characters between 360 and 364.
    static constexpr int kFillTop = 364;
    static constexpr int kFillFull = 354;

    std::vector<Game9_Player*> m_LGame9_Player;  // the column, front first
    int m_nEnemyCount = 10;
    std::string m_strObjectPoolName;
    bool m_bPlaying = false;  // the presses count from the start of the count
    int m_nGrapeFillSize = 0;
    int m_nGlassbottleFillSize = 0;
    eng::SceneObject* m_gGrape_Fill = nullptr;        // set in the scene
    eng::SceneObject* m_gGlassbottle_Fill = nullptr;  // set in the scene
    eng::RectTransform* m_rGrape_Fill = nullptr;
    eng::RectTransform* m_rPineapple_Fill = nullptr;
    // The two buttons (set in the scene): live from GameStart, so a player sees when the
    // presses count.
    eng::Button* m_sGrapeBtn = nullptr;
    eng::Button* m_sPineappleBtn = nullptr;

    void GameBalance();
    void GameStart();
    void SetBtn(int nCharacter);
    void FillCheck(Game9_Player::PLAYER_CHARACTER eCharacter);
    void TimerGameOver() override;

protected:
    void Awake() override;
    void Start() override;

private:
    // The answer on the button of a kind: the press, or the button that was due.
    void MarkPress(int nCharacter, Verdict verdict) const;
    void CreatePlayer();
    Game9_Player::PLAYER_CHARACTER DrawKind(int k, const int (&counts)[2]) const;
    void StepDown();
    static void Raise(eng::RectTransform& fill, int step);
};
