#pragma once
// The game-over scene's controller: the bobbing fire, on a loss the character falling into
// the pot, the music held silent, and the presentation that then shows the hearts and score.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace eng {
class AudioSource;
class SceneObject;
}  // namespace eng
class GameOver_Heart;

class GameOver : public eng::Component {
public:
    // Set in the scene.
    GameOver_Heart* m_sGameOver_Heart = nullptr;
    std::vector<eng::ObjectTemplate> m_lCharacter;  // one per DataMgr::CHARACTER, in order
    eng::SceneObject* m_gPlayerParent = nullptr;
    eng::SceneObject* m_gFire = nullptr;
    eng::AudioSource* m_AudioFire = nullptr;
    eng::AudioSource* m_AudioWater = nullptr;

    static constexpr float kFireBobSeconds = 0.5f;  // each way
    static constexpr float kFallFromY = 1500.0f;
    static constexpr float kFallToY = -300.0f;
    static constexpr float kFallScale = 2.0f;
    static constexpr float kFallSeconds = 2.5f;
    static constexpr float kSplashAfter = 1.5f;
    static constexpr float kPanelAfter = 1.7f;

    eng::Routine SetGameOver();

protected:
    void Awake() override;
    void Start() override;

private:
    void StartFire();
    void DropCharacter(int character);
    void StartAmbience(bool effectsOff);
};
