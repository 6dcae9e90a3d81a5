#pragma once
// One character of the column: when its kind is pressed it runs sideways to below its bottle
// and up into it, pours itself in (the controller's fill check, a second after the press) and
// goes back to its pool when the run ends.
#include <string>

#include "services/Player.h"

namespace eng {
class Animator;
class Path;
class Transform;
}  // namespace eng
class Game9_Control;

class Game9_Player : public Player {
public:
    enum PLAYER_CHARACTER {
        CHARACTER_NUBBI = 0,  // goes to the grape bottle
        CHARACTER_YORRI = 1,  // goes to the pineapple bottle
        CHARACTER_END = 2,
    };

    static constexpr float kRunSeconds = 1.5f;
    static constexpr float kFillDelay = 1.0f;
    static constexpr const char* kMissState = "Miss";

    PLAYER_CHARACTER m_eCharacter = CHARACTER_NUBBI;
    std::string m_strObjectPoolName;
    Game9_Control* m_sGame9_Control = nullptr;
    eng::Transform* m_tGlassbottle_Grape = nullptr;
    eng::Transform* m_tGlassbottle_Pineapple = nullptr;
    eng::Path* m_tPath = nullptr;
    eng::Animator* m_Animator = nullptr;

    void SetMove();
    void PushPool();
    void GoMove(float fTime);
    // The wrong press: the front character flinches while the stage fades out.
    void ShowMiss();

protected:
    void Awake() override;

private:
    void FillCheck();
    void BuildPath(eng::Transform& bottle);
};
