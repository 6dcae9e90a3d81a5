/*
 * Fills the end-of-run panel each time it is enabled and handles its buttons. OnEnable starts the
 * slide and reads the score from DataMgr and the best from the save, so both must be final before
 * the panel opens. Restart and home pass through BeginSceneChange, which lets one scene change
 * through at a time; the continue button asks AdsMgr for a rewarded ad instead.
 */
#include "ui/gameover/UI_GameOver.h"

#include <string>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/AdsMgr.h"
#include "services/SoundMgr.h"
#include "ui/menu/MainScene.h"
#include "ui/settings/UiKit.h"

void UI_GameOver::OnEnable() {
    if (transform().childCount() > 0) {
        // Ignores the time scale, so the frame still slides in when game time is slowed or
        // stopped.
        eng::Tweens::LocalMoveY(*transform().GetChild(0), 0.0f, kSlideSeconds).SetIgnoreTimeScale(true);
    }
    DataMgr* data = DataMgr::Instance();
    if (data != nullptr && m_tScore != nullptr) m_tScore->SetText(std::to_string(data->m_nScore));
    JsonMgr* json = JsonMgr::Instance();
    if (json != nullptr && m_tBestScore != nullptr) {
        m_tBestScore->SetText(std::to_string(json->m_GameSetting.m_nUserData[2]));
    }
    if (m_gAssisted != nullptr) m_gAssisted->SetActive(data != nullptr && data->m_bAssisted);
    ShowNewBest();
    // Once m_bReward is set on the run, the continue button stays visible but can't be pressed.
    if (data != nullptr && data->m_bReward && m_gBtnContinue != nullptr) {
        if (auto* button = m_gBtnContinue->GetComponent<eng::Button>()) button->SetInteractable(false);
    }
}

// As the frame comes to rest, so the pop is seen and is over when the buttons are ready.
void UI_GameOver::ShowNewBest() {
    if (m_gNewBest == nullptr) return;
    // Hidden first, so a badge left over from an earlier opening does not show during the slide.
    m_gNewBest->SetActive(false);
    if (!m_bNewBest) return;
    // The pop comes 0.75 s into the 1 s slide, in real time like the slide itself. The badge is
    // held by a Ref and checked, as it may be gone by then.
    uikit::AfterRealTime(m_gNewBest->transform(), kSlideSeconds * kNewBestAtSlide,
                         [badge = eng::Ref<eng::SceneObject>(m_gNewBest)] {
                             if (!badge) return;
                             uikit::Pop(badge->transform());
                             PlayEffect("GameOver_Score");
                         });
}

// Sets the flag before the caller starts its change, so a second tap is refused. A true result
// also proves that ScenesMgr exists, which is why the callers use it unchecked.
bool UI_GameOver::BeginSceneChange() {
    ScenesMgr* scenes = ScenesMgr::Instance();
    if (scenes == nullptr || scenes->m_bSceneChanging) return false;
    PlayEffect("Btn_Game_Setting_Home");
    scenes->m_bSceneChanging = true;
    return true;
}

void UI_GameOver::BtnReStart() {
    if (BeginSceneChange()) ScenesMgr::Instance()->GameReStart();
}

void UI_GameOver::BtnHome() {
    if (BeginSceneChange()) ScenesMgr::Instance()->SceneChange(kMainSceneName);
}

void UI_GameOver::BtnReward() {
    AdsMgr* ads = AdsMgr::Instance();
    if (ads == nullptr || ads->m_bReward) return;
    ads->RewardShow(AdsMgr::REWARD_CONTINUE);
}
