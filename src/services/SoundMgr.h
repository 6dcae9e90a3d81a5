#pragma once
// All sound: one looping music track and any number of overlapping one-shot effects, each
// addressed by its clip's name, plus the player's two switches (music off, effects off).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class SoundMgr : public Singleton<SoundMgr> {
public:
    eng::AudioSource* BGMAudio = nullptr;
    eng::AudioSource* EffectAudio = nullptr;
    std::vector<std::shared_ptr<eng::AudioClip>> BGMClip;
    std::vector<std::shared_ptr<eng::AudioClip>> EffectClip;
    std::map<std::string, std::shared_ptr<eng::AudioClip>> m_dClipsDic;
    bool m_bBGM = false;
    bool m_bEffect = false;

    void BGMPlay(const std::string& bgmName, float value);
    void BGMPause(bool bBGM);
    void BGMPauseInit(bool bgm);
    void BGMStop();
    void EffectPlay(const std::string& effectName, float value = 1.0f);
    void EffectLogoPlay(const std::string& effectName, float value = 1.0f);
    void EffectStop();
    void EffectPause();
    bool EffectisPlayer() const;

    // The clip arrays the game's first scene gives the manager: every clip the game plays.
    static const std::vector<std::string>& MusicClipNames();
    static const std::vector<std::string>& EffectClipNames();
    static void LoadGameClips(SoundMgr& manager);

protected:
    void Awake() override;

private:
    std::shared_ptr<eng::AudioClip> Clip(const std::string& name) const;
    void Register(const std::vector<std::shared_ptr<eng::AudioClip>>& clips);
};

// Plays an effect clip through the sound manager, when there is one: what the mini-games and
// menus do for every feedback sound.
void PlayEffect(const std::string& clip);
