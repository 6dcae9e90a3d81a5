#pragma once
// A start button of the main menu (one for normal, one for hard): it fixes the difficulty,
// hides the banner, resets the run and asks the menu's Scene_Change for the first stage.
// Hard stays locked until the best stage reaches kHardUnlockStage: a tap on it then starts
// nothing but is answered (a shake, the refusal clip and the unlock rule popping over it).
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

class Btn_Game_Start : public eng::Component {
public:
    enum GAME_DIFFICULTY {
        DIFFICULTY_NORMAL = 0,
        DIFFICULTY_HARD = 1,
    };

    eng::SceneObject* MainScene = nullptr;
    GAME_DIFFICULTY m_eDifficulty = DIFFICULTY_NORMAL;
    bool m_bGameStart = false;
    eng::Button* m_bUIButton = nullptr;
    bool m_bLocked = false;

    static constexpr int kHardUnlockStage = 40;

    static bool Locked(GAME_DIFFICULTY difficulty, int bestStage) {
        return difficulty == DIFFICULTY_HARD && bestStage < kHardUnlockStage;
    }

    void GameStart(bool bDifficulty);
    // The button's tap: a locked button refuses, an open one starts its run.
    void Press();
    // Opens a locked button for this session (--hard); nothing is stored.
    void Unlock() { m_bLocked = false; }
    // Whether a start button of the menu has started its run (the scene change is on its way).
    static bool RunStarting();

    static constexpr const char* kLockToastName = "Hard_Lock_Toast";
    static constexpr float kRefusalShake = 18;
    static constexpr float kRefusalShakeSeconds = 0.3f;
    static constexpr float kToastSeconds = 1.6f;

protected:
    void Awake() override;

private:
    void Refuse();
};
