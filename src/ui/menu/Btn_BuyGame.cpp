/*
 * Runs one store row, from its level display to the tap on its price. Start leaves an unpurchased
 * row as it was built; for a purchased one it switches the layout with InitBuy, reads the progress
 * from the save and fills in level and records. OnBtnGameBuy compares the price with the saved
 * coins and either shows the shortfall or passes the row to the UI_Buy panel.
 */
#include "ui/menu/Btn_BuyGame.h"

#include "core/records/RecordsMgr.h"
#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/SoundMgr.h"
#include "ui/menu/UI_Buy.h"
#include "ui/practice/PracticeText.h"
#include "ui/settings/LazyPanel.h"
#include "ui/settings/UiKit.h"

// The index must exist, as the child is dereferenced unchecked; ShowRecords tests the child count
// first for that reason.
eng::SceneObject& Btn_BuyGame::Child(int index) const { return transform().GetChild(index)->sceneObject(); }

void Btn_BuyGame::Start() {
    JsonMgr* json = JsonMgr::Instance();
    if (json == nullptr || !json->m_GameSetting.m_arrbGameBuy[m_iGameIndex]) return;
    InitBuy();
    const GameSetting& save = json->m_GameSetting;
    const auto index = static_cast<size_t>(m_iGameIndex);
    // If the save's list is too short for this game, the member's default stands: level 1 here, 0
    // clears below.
    if (index < save.m_lGameLevel.size()) m_nGameLevel = save.m_lGameLevel[index];
    if (index < save.m_lGameLevelCount.size()) m_nGameLevelCount = save.m_lGameLevelCount[index];
    ShowLevel();
}

void Btn_BuyGame::ShowLevel() {
    // The goal grows with the level: level 4 needs 12 clears, so 7 clears fill the slider to 7 of
    // 12.
    const int goal = m_nGameLevel * kClearsPerLevel;
    Child(2).GetComponent<eng::Text>()->SetText(Tr("store.level", {std::to_string(m_nGameLevel)}));
    eng::SceneObject& bar = Child(3);
    eng::Slider* slider = bar.GetComponent<eng::Slider>();
    slider->SetMaxValue(static_cast<float>(goal));
    slider->SetValue(static_cast<float>(m_nGameLevelCount));
    bar.transform().GetChild(3)->sceneObject().GetComponent<eng::Text>()->SetText(
        Tr("store.clears", {std::to_string(m_nGameLevelCount), std::to_string(goal)}));
    ShowRecords();
}

void Btn_BuyGame::ShowRecords() {
    const RecordsMgr* records = RecordsMgr::Instance();
    const GameRecord* record = records != nullptr ? records->m_Records.Game(m_iGameIndex) : nullptr;
    // Without a record, or on a row built without the sixth child, the records line is left
    // untouched.
    if (record == nullptr || transform().childCount() <= kRecordsChild) return;
    eng::SceneObject& line = Child(kRecordsChild);
    line.SetActive(true);
    line.GetComponent<eng::Text>()->SetText(practicetext::LabelledSummary(record->run, m_iGameIndex));
}

// Only switches the row to its purchased look; the level and clear texts come from ShowLevel.
void Btn_BuyGame::InitBuy() {
    Child(0).GetComponent<eng::Image>()->SetColor(eng::Color::White());
    Child(2).SetActive(true);
    Child(3).SetActive(true);
    Child(4).SetActive(false);
}

void Btn_BuyGame::OnBtnGameBuy() {
    JsonMgr* json = JsonMgr::Instance();
    if (json == nullptr) return;
    const int coins = json->m_GameSetting.m_nUserData[0];
    // Having exactly the price is enough. With 380 coins and a price of 500 the tap is refused and
    // 120 is shown as missing.
    if (coins < m_nPrice) {
        PlayEffect("Btn_Store_Cancel");
        ShowShort(m_nPrice - coins);
        return;
    }
    LazyPanel::Open(*m_gPanelBuy);
    PlayEffect("Btn_Store_Buy1");
    // No coins are taken in this method; UI_Buy receives the row itself and carries on from there.
    m_gPanelBuy->GetComponent<UI_Buy>()->GameBuy(this);
}

// The button looks pressable at any balance, so a refused tap answers with what is missing.
void Btn_BuyGame::ShowShort(int missing) {
    if (m_tShort == nullptr) return;
    m_tShort->SetText(Tr("store.short", {std::to_string(missing)}));
    if (m_tBlurb != nullptr) m_tBlurb->sceneObject().SetActive(false);
    uikit::Pop(m_tShort->transform());
    // The callback holds Refs instead of the row's pointers, because either text may be destroyed
    // during the 2.5 s wait. It undoes the swap by hiding the shortfall and bringing the
    // description back.
    uikit::AfterRealTime(m_tShort->transform(), kShortSeconds,
                         [short_ = eng::Ref<eng::Text>(m_tShort), blurb = eng::Ref<eng::Text>(m_tBlurb)] {
                             if (short_) short_->sceneObject().SetActive(false);
                             if (blurb) blurb->sceneObject().SetActive(true);
                         });
}

// A row without a badge skips the toast.
void Btn_BuyGame::Celebrate() {
    if (m_gUnlocked != nullptr) uikit::ShowToast(m_gUnlocked->transform(), kUnlockedSeconds);
}

std::shared_ptr<eng::Sprite> Btn_BuyGame::Picture() const { return Child(0).GetComponent<eng::Image>()->sprite(); }
