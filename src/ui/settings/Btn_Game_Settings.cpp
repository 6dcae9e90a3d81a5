#include "ui/settings/Btn_Game_Settings.h"

#include <cstdio>
#include <string>

#include "core/run/PracticeMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "services/SoundMgr.h"
#include "ui/settings/UiKit.h"

namespace {
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
}  // namespace

eng::Transform& Btn_Game_Settings::Frame() const { return *transform().GetChild(0); }

// The hidden position is taken before the first slide can move the frame: a slide started
// by a tap may already have advanced by the time the panel's first frame begins.
void Btn_Game_Settings::Awake() { m_fLocalPostionY = Frame().localPosition().y; }

void Btn_Game_Settings::OnEnable() {
    if (m_gRestartAsk != nullptr) m_gRestartAsk->SetActive(false);
    CatchTaps(true);
    eng::Tweens::Kill(Frame());
    eng::Tweens::LocalMoveY(Frame(), 0, kSlideSeconds).SetIgnoreTimeScale();
}

void Btn_Game_Settings::Start() {
    eng::Transform& frame = Frame();
    m_tSound = frame.GetChild(0)->GetChild(0);
    m_tBGM = frame.GetChild(1)->GetChild(0);
    if (JsonMgr* json = JsonMgr::Instance()) {
        // Flag 0 is music and flag 1 effects, the reverse of the switches' child order; true means
        // off. The knobs are built in the on position, so one mirroring shows off.
        const auto& flags = json->m_GameSetting.m_bGameSetting;
        if (flags[0]) Mirror(*m_tBGM);
        if (flags[1]) Mirror(*m_tSound);
        ShowMusicIcon(flags[0]);
    }
}

void Btn_Game_Settings::ShowMusicIcon(bool musicOff) const {
    eng::Transform* icon = Frame().FindChild("Icon_Music");
    auto* image = icon != nullptr ? icon->sceneObject().GetComponent<eng::Image>() : nullptr;
    if (image != nullptr)
        image->SetSprite(eng::Resources::Load<eng::Sprite>(musicOff ? "UI/Icon/MusicOff" : "UI/Icon/Music"));
}

// The knob's side is the switch's state (right = on).
void Btn_Game_Settings::Mirror(eng::Transform& knob) { uikit::ShowSwitch(knob, knob.localPosition().x < 0); }

void Btn_Game_Settings::SetSound(int nSound) {
    SoundMgr* sound = SoundMgr::Instance();
    JsonMgr* json = JsonMgr::Instance();
    // Both managers are needed before anything moves, or the knob would show a state that was not
    // stored.
    if (sound == nullptr || json == nullptr) return;
    PlayEffect("Btn_Sound_Swtich");
    if (nSound != 0) {
        Mirror(*m_tBGM);
        sound->m_bBGM = !sound->m_bBGM;
        sound->BGMAudio->SetMute(sound->m_bBGM);
        json->m_GameSetting.m_bGameSetting[0] = sound->m_bBGM;
        ShowMusicIcon(sound->m_bBGM);
    } else {
        Mirror(*m_tSound);
        sound->m_bEffect = !sound->m_bEffect;
        json->m_GameSetting.m_bGameSetting[1] = sound->m_bEffect;
    }
    json->Save();
}

// The game takes the very next tap: time runs again at once and the panel stops catching
// taps while its frame slides away (quicker than it came), instead of swallowing them for the
// second of a slide with the game still frozen.
void Btn_Game_Settings::SetBack() {
    if (m_bScene) return;
    m_bScene = true;
    PlayEffect("Btn_Game_Setting_Out");
    eng::Log::Info(Number(m_fLocalPostionY));
    eng::Time::setTimeScale(1);
    CatchTaps(false);
    eng::Tweens::Kill(Frame());
    eng::Tweens::LocalMoveY(Frame(), m_fLocalPostionY, kCloseSeconds).SetIgnoreTimeScale().OnComplete([this] {
        sceneObject().SetActive(false);
        m_bScene = false;
    });
}

// Off: every part of the panel that takes taps lets them through (and is remembered); on:
// those parts take taps again.
void Btn_Game_Settings::CatchTaps(bool on) {
    if (on) {
        for (eng::Graphic* graphic : m_lLetThrough) graphic->SetRaycastTarget(true);
        m_lLetThrough.clear();
        return;
    }
    LetTapsThrough(transform());
}

void Btn_Game_Settings::LetTapsThrough(eng::Transform& t) {
    if (auto* graphic = t.sceneObject().GetComponent<eng::Graphic>(); graphic != nullptr && graphic->raycastTarget()) {
        graphic->SetRaycastTarget(false);
        m_lLetThrough.push_back(graphic);
    }
    for (int i = 0; i < t.childCount(); ++i) LetTapsThrough(*t.GetChild(i));
}

bool Btn_Game_Settings::LeaveAllowed() const {
    ScenesMgr* scenes = ScenesMgr::Instance();
    // Without a ScenesMgr the answer is no, which is why the callers use its instance unchecked
    // afterwards.
    return scenes != nullptr && !scenes->m_bSceneChanging;
}

// In practice, home is the practice grid and restart is the same try again.
PracticeMgr* Btn_Game_Settings::Practising() {
    PracticeMgr* practice = PracticeMgr::Instance();
    return practice != nullptr && practice->m_bActive ? practice : nullptr;
}

void Btn_Game_Settings::SetSceneHome() {
    if (m_bScene || !LeaveAllowed()) return;
    PlayEffect("Btn_Game_Setting_Home");
    if (PracticeMgr* practice = Practising()) {
        practice->Back();
        return;
    }
    ScenesMgr* scenes = ScenesMgr::Instance();
    scenes->m_bSceneChanging = true;
    eng::Time::setTimeScale(1);
    scenes->SceneChange("Main");
}

void Btn_Game_Settings::SetReStart() {
    if (!LeaveAllowed()) return;
    PlayEffect("Btn_Game_Setting_Home");
    if (PracticeMgr* practice = Practising()) {
        practice->Again();
        return;
    }
    ScenesMgr* scenes = ScenesMgr::Instance();
    scenes->m_bSceneChanging = true;
    scenes->GameReStart();
}

void Btn_Game_Settings::AskReStart() {
    if (m_bScene) return;
    if (Practising() != nullptr || m_gRestartAsk == nullptr) {
        SetReStart();
        return;
    }
    if (!LeaveAllowed()) return;
    PlayEffect("Btn_Game_Setting_In");
    m_gRestartAsk->SetActive(true);
}

void Btn_Game_Settings::CancelReStart() {
    PlayEffect("Btn_Game_Setting_Out");
    if (m_gRestartAsk != nullptr) m_gRestartAsk->SetActive(false);
}

void Btn_Game_Settings::OnApplicationPause(bool paused) {
    if (paused) {
        m_bPaused = true;
    } else if (m_bPaused) {
        // Coming back to the program holds game time at 0 again; a resume with no pause before it
        // changes nothing.
        eng::Time::setTimeScale(0);
        m_bPaused = false;
    }
}
