/*
 * Start launches what runs at once (flames, the falling character on a loss, the music mute, the
 * ambience) and then the SetGameOver routine, which waits and brings up the heart panel. m_bDie in
 * DataMgr marks a loss, and the switches in SoundMgr decide what may be heard. Either manager can
 * be absent, so both are tested before use.
 */
#include "ui/gameover/GameOver.h"

#include "core/run/DataMgr.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "services/SoundMgr.h"
#include "ui/gameover/GameOver_Heart.h"

void GameOver::Awake() {
    // Whatever the mini-game was still sounding ends with it.
    if (SoundMgr* sound = SoundMgr::Instance()) sound->EffectAudio->Stop();
}

void GameOver::Start() {
    StartFire();
    DataMgr* data = DataMgr::Instance();
    if (data != nullptr && data->m_bDie) DropCharacter(data->m_eCharacterName);
    SoundMgr* sound = SoundMgr::Instance();
    if (sound != nullptr && !sound->m_bBGM) sound->BGMAudio->SetMute(true);
    // Having no sound manager counts as effects off.
    StartAmbience(sound == nullptr || sound->m_bEffect);
    StartRoutine(SetGameOver());
}

void GameOver::StartFire() {
    if (m_gFire == nullptr) return;
    for (eng::Transform* fire : m_gFire->transform().children()) {
        // Read once before the tweens move the flame. A flame at 14 goes to -14 and back in two
        // half-second moves.
        const float y = fire->localPosition().y;
        eng::Sequence bob = eng::Tweens::NewSequence();
        bob.Append(eng::Tweens::LocalMoveY(*fire, -y, kFireBobSeconds));
        bob.Append(eng::Tweens::LocalMoveY(*fire, y, kFireBobSeconds));
        bob.SetEase(eng::Ease::Linear).SetLoops(-1);
    }
}

void GameOver::DropCharacter(int character) {
    // The character number indexes m_lCharacter, so one outside the list skips the fall.
    if (m_gPlayerParent == nullptr || character < 0 || character >= static_cast<int>(m_lCharacter.size())) return;
    eng::SceneObject* canvas = eng::Find("Canvas");
    eng::SceneObject* player = eng::Instantiate(m_lCharacter[character], canvas ? &canvas->transform() : nullptr);
    if (player == nullptr) return;
    eng::Transform& holder = m_gPlayerParent->transform();
    // Parented before the holder is moved and scaled, so that the character goes along with both.
    player->transform().SetParent(&holder, true);
    holder.SetLocalPosition({0, kFallFromY, 0});
    // Depth is meaningless on the canvas; a unit depth scale keeps the holder's matrix invertible.
    holder.SetLocalScale({kFallScale, kFallScale, 1});
    eng::Tweens::LocalMoveY(holder, kFallToY, kFallSeconds);
    if (auto* animator = player->GetComponentInChildren<eng::Animator>()) animator->SetBool("Die", true);
}

void GameOver::StartAmbience(bool effectsOff) {
    for (eng::AudioSource* source : {m_AudioFire, m_AudioWater}) {
        if (source == nullptr) continue;
        if (effectsOff)
            source->SetEnabled(false);
        else
            source->Play();
    }
}

// On a loss with effects on, the splash comes at 1.5 s and the panel at 1.5 + 1.7 = 3.2 s;
// otherwise the panel comes at 1.7 s.
eng::Routine GameOver::SetGameOver() {
    SoundMgr* sound = SoundMgr::Instance();
    DataMgr* data = DataMgr::Instance();
    if (sound != nullptr && !sound->m_bEffect && data != nullptr && data->m_bDie) {
        co_await eng::WaitSeconds{kSplashAfter};
        PlayEffect("GameOver_Splash");
    }
    co_await eng::WaitSeconds{kPanelAfter};
    if (m_sGameOver_Heart != nullptr) {
        // The scene builds this panel inactive, so it is switched on before SetDie.
        m_sGameOver_Heart->sceneObject().SetActive(true);
        m_sGameOver_Heart->SetDie();
    }
}
