/*
 * Awake creates two audio sources and indexes the loaded clips by name in one map that music and
 * effects share; the play calls then look their clip up there. Music swaps the clip of one looping
 * source, while effects are one-shots on the other, so they can overlap. LoadGameClips has to fill
 * the clip lists before Awake runs, because Awake is the only caller of Register. m_bEffect reads
 * as "effects off": true blocks EffectPlay.
 */
#include "services/SoundMgr.h"

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Resources.h"

void SoundMgr::Awake() {
    // The manager outlives a scene change, and with it both sources and the clip index.
    eng::DontDestroyOnLoad(&sceneObject());
    BGMAudio = sceneObject().AddComponent<eng::AudioSource>();
    BGMAudio->loop = true;
    EffectAudio = sceneObject().AddComponent<eng::AudioSource>();
    EffectAudio->loop = false;
    Register(BGMClip);
    Register(EffectClip);
}

void SoundMgr::Register(const std::vector<std::shared_ptr<eng::AudioClip>>& clips) {
    for (const auto& clip : clips) {
        // An empty entry is skipped, since its name is read next.
        if (!clip) continue;
        // emplace keeps the first clip of a name, so a duplicate is logged and can't be reached by
        // name. As both lists go into this map, a music track and an effect can't share a name
        // either.
        if (!m_dClipsDic.emplace(clip->name(), clip).second) {
            eng::Log::Error("SoundMgr: two clips are named \"" + clip->name() + "\"");
        }
    }
}

// Returns null after logging when the name is unknown, so callers have to be ready for a null
// clip.
std::shared_ptr<eng::AudioClip> SoundMgr::Clip(const std::string& name) const {
    auto it = m_dClipsDic.find(name);
    if (it != m_dClipsDic.end()) return it->second;
    // A name the game never registered is a programming error: say so and play nothing.
    eng::Log::Error("SoundMgr: no clip named \"" + name + "\"");
    return nullptr;
}

// Replaces whatever track the source held. The mute is not touched, so a setting made through
// BGMPause carries over to the new track.
void SoundMgr::BGMPlay(const std::string& bgmName, float value) {
    BGMAudio->SetVolume(value);
    BGMAudio->clip = Clip(bgmName);
    BGMAudio->loop = true;
    BGMAudio->Play();
}

// Works by muting, not by stopping: true silences the music and false lets it be heard again.
// m_bBGM stays as it is.
void SoundMgr::BGMPause(bool bBGM) { BGMAudio->SetMute(bBGM); }

void SoundMgr::BGMPauseInit(bool bgm) { BGMAudio->SetMute(bgm); }

void SoundMgr::BGMStop() {
    // GameOver::Start mutes the music source whenever this flag is false, so it will do so after a
    // stop.
    m_bBGM = false;
    BGMAudio->Stop();
}

void SoundMgr::EffectPlay(const std::string& effectName, float /*value: effects play at the source's volume*/) {
    // Returns before the lookup, so a wrong name is not reported while effects are off.
    if (m_bEffect) return;
    if (auto clip = Clip(effectName)) EffectAudio->PlayOneShot(clip);
}

// Plays without asking m_bEffect, unlike EffectPlay. A mute that EffectPause has put on the source
// is left in place.
void SoundMgr::EffectLogoPlay(const std::string& effectName, float /*value*/) {
    if (auto clip = Clip(effectName)) EffectAudio->PlayOneShot(clip);
}

void SoundMgr::EffectStop() { EffectAudio->Stop(); }

// A toggle, not a setter: a second call brings the effects back. The flag holds back new effects,
// and the mute covers those already playing on the source.
void SoundMgr::EffectPause() {
    m_bEffect = !m_bEffect;
    EffectAudio->SetMute(m_bEffect);
}

// All effects share this source, so the answer can't tell which of them is sounding.
bool SoundMgr::EffectisPlayer() const { return EffectAudio->isPlaying(); }

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& SoundMgr::MusicClipNames() {
    static const std::vector<std::string> names{"BGM0"};
    return names;
}

// Each entry is handed to Resources::Load as spelled here. GameOver_Fire and GameOver_Water are
// listed too, although the game-over scene loops them on sources of its own: it finds their clips
// in m_dClipsDic.
const std::vector<std::string>& SoundMgr::EffectClipNames() {
    static const std::vector<std::string> names{"Logo_Effect",
                                                "Game_Timer_Start",
                                                "Clear",
                                                "Fail",
                                                "Game0_Tent",
                                                "Game1_Hit",
                                                "Game1_Star",
                                                "Game2_Fruit",
                                                "Btn_Game_Select0",
                                                "Game3_Hit",
                                                "Game3_Landing",
                                                "Game14_Jump",
                                                "Game4_Grape",
                                                "Game5_Apple",
                                                "Game5_Machine",
                                                "Game6_WindowClear",
                                                "Game7_Hit",
                                                "Game7_Ronquido_End",
                                                "Enemy0_Start",
                                                "Enemy1_Start",
                                                "Enemy2_Start",
                                                "Enemy3_Start",
                                                "Enemy4_Start",
                                                "Enemy5_Start",
                                                "Enemy6_Start",
                                                "Enemy7_Start",
                                                "Game8_PlayerMove",
                                                "Game8_Horn0",
                                                "Game8_Horn1",
                                                "Game8_Horn2",
                                                "Game9_Fill",
                                                "Game11_Fall",
                                                "Game12_Seesaw",
                                                "Game12_Star_Boom",
                                                "Game13_Calculator_Input",
                                                "Game14_Fall",
                                                "Btn_Game_Start",
                                                "Btn_Game_Setting_In",
                                                "Btn_Game_Setting_Out",
                                                "Btn_Game_Setting_Home",
                                                "Btn_Sound_Swtich",
                                                "Btn_Store_Buy",
                                                "Btn_Store_Buy1",
                                                "Btn_Store_Buy_Cancel",
                                                "Btn_Store_Cancel",
                                                "GameOver_Splash",
                                                "GameOver_Win",
                                                "GameOver_Lose",
                                                "GameOver_Score",
                                                "Game7_Ronquido",
                                                "Game7_Fly",
                                                "GameOver_Fire",
                                                "GameOver_Water"};
    return names;
}

void SoundMgr::LoadGameClips(SoundMgr& manager) {
    eng::AudioSystem::Get();  // the audio device (or silence) and the clip loader
    auto load = [](const std::vector<std::string>& names, std::vector<std::shared_ptr<eng::AudioClip>>& into) {
        for (const auto& name : names) {
            // A clip that doesn't load is left out of the list, so the gap shows up later as an
            // error from Clip when something plays that name.
            if (auto clip = eng::Resources::Load<eng::AudioClip>(name)) into.push_back(clip);
        }
    };
    load(MusicClipNames(), manager.BGMClip);
    load(EffectClipNames(), manager.EffectClip);
    // Decoded ahead, so an effect sounds in the frame that plays it.
    for (const auto& clip : manager.EffectClip) eng::AudioSystem::Get().backend().Prepare(clip);
}

// Goes through EffectPlay and so obeys m_bEffect; without a manager it does nothing.
void PlayEffect(const std::string& clip) {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->EffectPlay(clip);
}
