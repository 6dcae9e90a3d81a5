/*
 * Shows the saved coin count when the menu wakes and answers the top bar's buttons. The store and
 * the records share ShowPanel, while the settings also wait for the flag that SetFade raises and
 * stop the game's time.
 */
#include "ui/menu/UI_Main_Top_Menu.h"

#include <string>

#include "core/save/JsonMgr.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "online/GameServiceMgr.h"
#include "services/SoundMgr.h"
#include "ui/settings/Btn_Settings.h"
#include "ui/settings/LazyPanel.h"
#include "ui/settings/UiKit.h"

void UI_Main_Top_Menu::Awake() {
    JsonMgr* json = JsonMgr::Instance();
    if (m_tMoney != nullptr && json != nullptr) m_tMoney->SetText(std::to_string(json->m_GameSetting.m_nUserData[0]));
    Expose("SetFade", &UI_Main_Top_Menu::SetFade);
    Invoke(&UI_Main_Top_Menu::SetFade, kFadeSeconds);
}

void UI_Main_Top_Menu::SetFade() { m_bFade = true; }

// Nothing opens while a scene change runs: a panel under the fade would pause the change.
void UI_Main_Top_Menu::ShowStorePanel(bool bIsOnOff) { ShowPanel(m_gStore, bIsOnOff); }

void UI_Main_Top_Menu::ShowRecordsPanel(bool bIsOnOff) { ShowPanel(m_gRecords, bIsOnOff); }

void UI_Main_Top_Menu::ShowPanel(eng::SceneObject* panel, bool on) {
    // Only opening is refused during a scene change; closing still works.
    if (on && Btn_Settings::SceneChanging()) return;
    // The sound comes before the null check, so a button without a panel still clicks.
    PlayEffect(on ? "Btn_Game_Setting_In" : "Btn_Game_Setting_Out");
    if (panel == nullptr) return;
    if (on)
        LazyPanel::Open(*panel);
    else
        panel->SetActive(false);
}

void UI_Main_Top_Menu::SetSetting() {
    if (!m_bFade || m_gSettings == nullptr || Btn_Settings::SceneChanging()) return;
    // Time stays stopped when this returns; closing the panel is not handled here.
    eng::Time::setTimeScale(0);
    LazyPanel::Open(*m_gSettings);
    PlayEffect("Btn_Game_Setting_In");
}

void UI_Main_Top_Menu::ShowRankboard() {
    GameServiceMgr* services = GameServiceMgr::Instance();
    JsonMgr* json = JsonMgr::Instance();
    if (services == nullptr || json == nullptr) return;
    // Entry 0 is the coins, 1 the best stage and 2 the best score, as the records panel reads
    // them.
    const auto& user = json->m_GameSetting.m_nUserData;
    services->ReportScore(user[1], user[2]);
}
