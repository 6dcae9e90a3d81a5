#include "ui/settings/Btn_Settings.h"

#include "core/run/ScenesMgr.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Transform.h"
#include "kit/OutcomeStamp.h"
#include "services/SoundMgr.h"
#include "ui/settings/LazyPanel.h"
#include "ui/settings/UiKit.h"

void Btn_Settings::Awake() {
    if (eng::SceneObject* canvas = eng::Find("Canvas")) {
        if (eng::Transform* panel = canvas->transform().FindChild(kPanelName)) m_gSettings = &panel->sceneObject();
    }
}

bool Btn_Settings::SceneChanging() {
    ScenesMgr* scenes = ScenesMgr::Instance();
    return scenes == nullptr || scenes->m_bSceneChanging || scenes->TransitionRunning();
}

bool Btn_Settings::StageDecided() {
    const OutcomeStamp* stamp = OutcomeStamp::Current();
    return stamp != nullptr && stamp->shown();
}

// The button answers from the moment the stage is revealed (the scene change's guard clears
// as its fade ends), not after a fixed wait, and never once the stage is decided: a pause then
// would only hold up its outcome.
void Btn_Settings::SetSetting() {
    if (SceneChanging() || StageDecided()) return;
    Open();
    PlayEffect("Btn_Game_Setting_In");
}

void Btn_Settings::Open() {
    if (m_gSettings == nullptr) return;
    eng::Time::setTimeScale(0);
    LazyPanel::Open(*m_gSettings);
}

// Away from the game the stage must not run on: pause it behind the open panel (without its
// clip, which nobody would hear). A stage that is already ending is left to end.
void Btn_Settings::OnApplicationPause(bool paused) {
    if (!paused || SceneChanging() || StageDecided() || m_gSettings == nullptr || m_gSettings->activeSelf()) return;
    Open();
}
