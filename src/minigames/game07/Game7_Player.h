#pragma once
// The sleeping character: one eye opens now and then, a drop pulses on it, it snores while
// the pests buzz; the last hit wakes it.
#include <vector>

#include "engine/scene/Routine.h"
#include "services/Player.h"

namespace eng {
class AudioSource;
class SceneObject;
}  // namespace eng

class Game7_Player : public Player {
public:
    static constexpr float kEyeOpenSeconds = 2.0f;
    static constexpr int kEyeClosedFrom = 4;  // seconds, drawn as an integer in [4, 7)
    static constexpr int kEyeClosedBelow = 7;
    static constexpr float kClearSoundDelay = 0.5f;

    // Set in the scene.
    std::vector<eng::SceneObject*> m_gPlayer_Eye;
    eng::SceneObject* m_gPlayer_Drop = nullptr;
    eng::AudioSource* m_PlayerAudioSource = nullptr;
    eng::AudioSource* m_FlyAudioSource = nullptr;

    void GameEnd();
    void ClearSound();

protected:
    void Awake() override;
    void Start() override;

private:
    eng::Routine EyeLoop();
    void ShowEye(bool shown);
};
