#include "ui/menu/Btn_Game_Start.h"

#include "core/run/DataMgr.h"
#include "core/run/Scene_Change.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "online/AdsMgr.h"
#include "services/Object_Shake.h"
#include "services/SoundMgr.h"
#include "ui/settings/UiKit.h"

void Btn_Game_Start::Awake() {
    m_bUIButton = GetComponent<eng::Button>();
    JsonMgr* json = JsonMgr::Instance();
    const int bestStage = json != nullptr ? json->m_GameSetting.m_nUserData[1] : 0;
    m_bLocked = Locked(m_eDifficulty, bestStage);
}

void Btn_Game_Start::Press() {
    if (m_bLocked)
        Refuse();
    else
        GameStart(m_eDifficulty == DIFFICULTY_HARD);
}

// The same answer as a purchase the coins do not cover, and the rule said where the finger is.
void Btn_Game_Start::Refuse() {
    PlayEffect("Btn_Store_Cancel");
    if (auto* shake = GetComponent<Object_Shake>()) {
        shake->Shake(Object_Shake::DIRECTION_X, kRefusalShake, kRefusalShakeSeconds);
    }
    eng::Transform* parent = transform().parent();
    eng::Transform* toast = parent != nullptr ? parent->FindChild(kLockToastName) : nullptr;
    if (toast != nullptr) uikit::ShowToast(*toast, kToastSeconds);
}

// Either start button starts the run; a tap on the other one during the scene change would
// otherwise flip the difficulty and reshuffle a run that is already on its way.
bool Btn_Game_Start::RunStarting() {
    for (Btn_Game_Start* button : eng::FindObjectsOfType<Btn_Game_Start>()) {
        if (button->m_bGameStart) return true;
    }
    return false;
}

void Btn_Game_Start::GameStart(bool bDifficulty) {
    if (RunStarting()) return;
    DataMgr* data = DataMgr::Instance();
    ScenesMgr* scenes = ScenesMgr::Instance();
    if (data == nullptr || scenes == nullptr) return;
    data->m_bDifficulty = bDifficulty;
    if (AdsMgr* ads = AdsMgr::Instance()) ads->BannerOnOff(false);
    PlayEffect("Btn_Game_Start");
    data->SetInit();
    scenes->GameStart();
    if (Scene_Change* change = MainScene != nullptr ? MainScene->GetComponent<Scene_Change>() : nullptr) {
        change->SceneChange();
    }
    m_bGameStart = true;
}
