#include "ui/menu/MainScene.h"

#include <string>

#include "core/run/PracticeMgr.h"
#include "core/run/Scene_Change.h"
#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "online/HouseAdScreen.h"
#include "online/RankedBoardScreen.h"
#include "services/Object_Shake.h"
#include "ui/menu/Btn_Game_Start.h"
#include "ui/menu/Btn_Today.h"
#include "ui/menu/Scene_Main.h"
#include "ui/menu/StoreGoal.h"
#include "ui/menu/StorePages.h"
#include "ui/menu/StorePanel.h"
#include "ui/menu/TopBar.h"
#include "ui/menu/UI_Buy.h"
#include "ui/menu/UI_Main_Top_Menu.h"
#include "ui/menu/UI_Records.h"
#include "ui/practice/PracticePanel.h"
#include "ui/practice/UI_Practice.h"
#include "ui/practice/UI_PracticeBand.h"
#include "ui/settings/AccessPage.h"
#include "ui/settings/Btn_Game_Settings.h"
#include "ui/settings/EscapeKey.h"
#include "ui/settings/LazyPanel.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/settings/UiKit.h"

namespace {
constexpr unsigned kSkyColour = 0x8FD3F4;
constexpr eng::Vec2 kLogoAt{0, 430};
constexpr eng::Vec2 kLogoSize{980, 640};
// The start buttons stand in the middle of the screen, well above the banner's 150 units.
constexpr eng::Vec2 kStartSize{600, 200};
constexpr float kNormalY = -150;
constexpr float kHardY = -410;
constexpr int kStartFont = 84;
constexpr eng::Vec2 kLockAt{-205, 8};
constexpr float kLockSize = 100;
constexpr float kLockNoteGap = 160;
constexpr int kLockNoteFont = 46;
// The rule that pops up over the locked button when it is tapped.
constexpr float kLockToastRise = 95;
constexpr eng::Vec2 kLockToastSize{560, 120};
constexpr int kLockToastFont = 52;
// Practice sits under the start buttons (and the hard lock's note), above the banner, on the
// left of today's run (Btn_Today.h).
constexpr eng::Vec2 kPracticeSize{500, 150};
constexpr float kPracticeX = -265;
constexpr float kPracticeY = -725;
constexpr int kPracticeFont = 64;
// The next goal, between the characters and PLAY.
constexpr float kGoalY = 30;
constexpr eng::Vec2 kGoalSize{1000, 70};
constexpr int kGoalFont = 44;
// Ink at half strength: the label of a disabled button.
constexpr float kDisabledLabelAlpha = 0.5f;

int BestStage() {
    JsonMgr* json = JsonMgr::Instance();
    return json != nullptr ? json->m_GameSetting.m_nUserData[1] : 0;
}

Btn_Game_Start* CreateStartButton(eng::Transform& canvas, eng::SceneObject& mainScene, const char* name,
                                  const char* folder, const std::string& label, float y, bool hard) {
    eng::Button* button = uikit::CreateLabelButton(name, canvas, folder, label, kStartFont, {0, y}, kStartSize);
    Btn_Game_Start* start = button->sceneObject().AddComponent<Btn_Game_Start>();
    start->MainScene = &mainScene;
    start->m_eDifficulty = hard ? Btn_Game_Start::DIFFICULTY_HARD : Btn_Game_Start::DIFFICULTY_NORMAL;
    button->onClick.AddListener([start] { start->Press(); });
    return start;
}

// The locked hard button says why: a padlock on its greyed face and the goal under it, with
// the player's best so far. It still takes taps, to answer them (Btn_Game_Start::Refuse).
void ShowHardLock(eng::Transform& canvas, eng::Button& hard, int bestStage) {
    eng::Text* label = hard.transform().FindChild("Label")->sceneObject().GetComponent<eng::Text>();
    label->SetOutline(eng::Color::Hex(scenekit::kInkColour), 0);
    label->SetColor(eng::Color::Hex(scenekit::kInkColour, kDisabledLabelAlpha));
    const auto greyed = eng::Resources::Load<eng::Sprite>("UI/Button/Large_Purple/Disabled");
    hard.GetComponent<eng::Image>()->SetSprite(greyed);
    hard.SetPressedSprite(greyed);
    hard.sceneObject().AddComponent<Object_Shake>();
    scenekit::CreateImage("Lock", hard.transform(), "UI/Icon/Lock", kLockAt, {kLockSize, kLockSize})
        ->SetRaycastTarget(false);
    const std::string unlockStage = std::to_string(Btn_Game_Start::kHardUnlockStage);
    const std::string note = Tr("menu.hard_lock", {unlockStage, std::to_string(bestStage)});
    uikit::CreateCaption("Hard_Lock_Note", canvas, note, kLockNoteFont, {0, kHardY - kLockNoteGap}, {1000, 70});
    uikit::CreateBadge(Btn_Game_Start::kLockToastName, canvas, Tr("menu.hard_toast", {unlockStage}), kLockToastFont,
                       {0, kHardY + kLockToastRise}, kLockToastSize);
}

eng::SceneObject& CreateMenuController() {
    eng::SceneObject* scene = eng::CreateObject("MainScene");
    scene->AddComponent<Scene_Main>();
    scene->AddComponent<Scene_Change>();
    return *scene;
}

void CreateStartButtons(eng::Transform& canvas, eng::SceneObject& mainScene) {
    CreateStartButton(canvas, mainScene, "Btn_Start_Normal", "Large_Green", Tr("menu.play"), kNormalY, false);
    Btn_Game_Start* hard =
        CreateStartButton(canvas, mainScene, "Btn_Start_Hard", "Large_Purple", Tr("menu.hard"), kHardY, true);
    const int best = BestStage();
    if (Btn_Game_Start::Locked(Btn_Game_Start::DIFFICULTY_HARD, best)) {
        ShowHardLock(canvas, *hard->sceneObject().GetComponent<eng::Button>(), best);
    }
}

// The leaderboard screen over the menu, when it is open: Esc closes it like its close button.
bool CloseLeaderboard() {
    eng::SceneObject* close = eng::Find(RankedBoardScreen::kCloseName);
    auto* button = close != nullptr ? close->GetComponent<eng::Button>() : nullptr;
    if (button == nullptr) return false;
    button->Click();
    return true;
}

struct MenuPanels {
    UI_Main_Top_Menu* top;
    eng::SceneObject* settings;
    UI_Buy* buy;
    UI_Practice* practice;
};

// Esc closes what is open, the top-most first, and otherwise opens the settings. Over a
// full-screen ad it does nothing: an ad is closed by its own button.
void BindEscape(eng::SceneObject& mainScene, MenuPanels panels) {
    mainScene.AddComponent<EscapeKey>()->m_onEscape = [p = panels] {
        if (eng::Find(HouseAdScreen::kFullScreenName) != nullptr) return;
        if (CloseLeaderboard()) return;
        if (p.settings->activeSelf())
            p.settings->GetComponent<Btn_Game_Settings>()->SetBack();
        else if (p.buy->sceneObject().activeSelf())
            p.buy->OnBtnCancel();
        else if (p.top->m_gRecords->activeSelf())
            p.top->ShowRecordsPanel(false);
        else if (p.top->m_gStore->activeSelf())
            p.top->ShowStorePanel(false);
        else if (p.practice->m_sBand->sceneObject().activeSelf())
            p.practice->m_sBand->Close();
        else if (p.practice->sceneObject().activeSelf())
            p.practice->Show(false);
        else
            p.top->SetSetting();
    };
}

eng::Button* CreatePracticeButton(eng::Transform& canvas) {
    return uikit::CreateLabelButton("Btn_Practice", canvas, "Medium_Blue", Tr("menu.practice"), kPracticeFont,
                                    {kPracticeX, kPracticeY}, kPracticeSize);
}

eng::SceneObject& CreateRecordsPanel(eng::Transform& canvas, UI_Main_Top_Menu& top) {
    eng::SceneObject* panel = eng::CreateObject(UI_Records::kPanelName, &canvas);
    uikit::AddBackdrop(*panel);
    panel->AddComponent<UI_Records>()->m_sTopMenu = &top;
    panel->SetActive(false);
    return *panel;
}

// Back from practice, the menu opens where the player left it: on the practice grid.
void ReopenPracticeGrid(UI_Practice& practice) {
    PracticeMgr* mgr = PracticeMgr::Instance();
    if (mgr == nullptr || !mgr->m_bGridOnMenu) return;
    mgr->m_bGridOnMenu = false;
    practice.sceneObject().SetActive(true);
}
// The options page the player changed the language or the text size on, open again on the
// menu built in its new look.
void ReopenOptions(eng::SceneObject& settings) {
    if (!AccessPage::TakeReopen()) return;
    LazyPanel::Open(settings);
    if (eng::Transform* page = settings.transform().GetChild(0)->FindChild("Page_Access"))
        page->sceneObject().SetActive(true);
}
}  // namespace

void BuildMainScene() {
    scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    eng::Transform& canvas = scenekit::CreateCanvas();
    scenekit::CreateImage("Background", canvas, "UI/Main/Background", {0, 0}, {1080, 2340})->SetRaycastTarget(false);
    scenekit::CreateImage("Logo", canvas, "UI/Logo/Logo", kLogoAt, kLogoSize)->SetRaycastTarget(false);
    eng::SceneObject& mainScene = CreateMenuController();
    CreateStartButtons(canvas, mainScene);
    CreateTodayButton(canvas, mainScene);
    mainScene.AddComponent<StoreGoal>()->m_tGoal =
        uikit::CreateCaption("Store_Goal", canvas, "", kGoalFont, {0, kGoalY}, kGoalSize);
    eng::Button* practiceButton = CreatePracticeButton(canvas);

    // Drawn in this order: the practice grid and its band picker, the store and the records,
    // the top bar over them (its coin count stays in view while shopping), the purchase
    // confirmation, the settings over everything, then the fade. The store's rows lead to the
    // confirmation, so that is made before the store and moved to its place after.
    UI_Main_Top_Menu& top = CreateTopBar(canvas);
    UI_Buy& buy = CreateBuyPanel(canvas);
    eng::SceneObject& store = CreateStorePanel(canvas, top, buy);
    UI_Practice& practice = CreatePracticePanel(canvas, top, store.GetComponent<StorePages>());
    store.transform().SetAsLastSibling();
    top.m_gRecords = &CreateRecordsPanel(canvas, top);
    top.transform().SetAsLastSibling();
    buy.transform().SetAsLastSibling();
    practiceButton->onClick.AddListener([&practice] { practice.Show(true); });
    buy.m_tMoney = top.m_tMoney;
    eng::SceneObject& settings = CreateSettingsPanel(canvas, SettingsPanelKind::Menu);
    top.m_gStore = &store;
    top.m_gSettings = &settings;
    BindEscape(mainScene, {&top, &settings, &buy, &practice});
    scenekit::CreateFade(canvas);
    ReopenPracticeGrid(practice);
    ReopenOptions(settings);
    if (HouseAdScreen::TakeStoreRequest()) LazyPanel::Open(store);
}
