#include "minigames/game07/Game7_Player.h"

#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "services/SoundMgr.h"

void Game7_Player::Awake() { Expose("ClearSound", &Game7_Player::ClearSound); }

void Game7_Player::Start() { StartRoutine(EyeLoop()); }

// The m_fSpeed of the base holds the closed wait, as the character's own speed is unused.
eng::Routine Game7_Player::EyeLoop() {
    for (;;) {
        ShowEye(true);
        co_await eng::WaitSeconds{kEyeOpenSeconds};
        ShowEye(false);
        m_fSpeed = static_cast<float>(eng::Random::Range(kEyeClosedFrom, kEyeClosedBelow));
        co_await eng::WaitSeconds{m_fSpeed};
    }
}

void Game7_Player::ShowEye(bool shown) {
    if (!m_gPlayer_Eye.empty() && m_gPlayer_Eye[0] != nullptr) m_gPlayer_Eye[0]->SetActive(shown);
}

void Game7_Player::GameEnd() {
    for (eng::SceneObject* eye : m_gPlayer_Eye) {
        if (eye != nullptr) eye->SetActive(true);
    }
    if (m_gPlayer_Drop != nullptr) m_gPlayer_Drop->SetActive(false);
    for (eng::AudioSource* source : {m_PlayerAudioSource, m_FlyAudioSource}) {
        if (source != nullptr) source->SetMute(true);
    }
    StopAllRoutines();
    PlayEffect("Game7_Ronquido_End");
    Invoke(&Game7_Player::ClearSound, kClearSoundDelay);
}

void Game7_Player::ClearSound() { PlayEffect("Clear"); }
