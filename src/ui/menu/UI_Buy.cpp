/*
 * Fills the confirmation from the store row given to GameBuy and remembers that row for the
 * answer. OnBtnOk charges for it, records it as owned and saves; OnBtnCancel only plays a sound
 * and hides the panel.
 */
#include "ui/menu/UI_Buy.h"

#include <string>

#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SoundMgr.h"
#include "ui/menu/Btn_BuyGame.h"
#include "ui/settings/UiKit.h"

void UI_Buy::GameBuy(Btn_BuyGame* sBuyGame) {
    m_sBuyGame = sBuyGame;
    if (m_tPrice != nullptr) m_tPrice->SetText(std::to_string(sBuyGame->m_nPrice));
    if (m_tGameName != nullptr) m_tGameName->SetText(sBuyGame->m_sGameName);
    if (m_iPicture != nullptr) m_iPicture->SetSprite(sBuyGame->Picture());
    if (m_tBlurb != nullptr) m_tBlurb->SetText(sBuyGame->m_sGameBlurb + "\n" + Tr("store.joins"));
}

void UI_Buy::OnBtnOk() {
    JsonMgr* json = JsonMgr::Instance();
    // Without a row from GameBuy nothing happens, not even the sound.
    if (json == nullptr || m_sBuyGame == nullptr) return;
    PlayEffect("Btn_Store_Buy");
    GameSetting& save = json->m_GameSetting;
    save.m_nUserData[0] -= m_sBuyGame->m_nPrice;
    save.m_arrbGameBuy[m_sBuyGame->m_iGameIndex] = true;
    m_sBuyGame->InitBuy();
    // Saved after both the payment and the ownership flag are set, so that the file gets the two
    // together.
    json->Save();
    if (m_tMoney != nullptr) m_tMoney->SetText(std::to_string(save.m_nUserData[0]));
    sceneObject().SetActive(false);
    m_sBuyGame->Celebrate();
}

void UI_Buy::OnBtnCancel() {
    PlayEffect("Btn_Store_Buy_Cancel");
    sceneObject().SetActive(false);
}
