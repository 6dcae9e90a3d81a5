/*
 * Builds a grid of tappable cards, one per mini-game and one more for the toy, and routes their
 * taps. An owned mini-game goes to the band picker, one not owned to its page of the store, and
 * the toy straight to PracticeMgr. Ownership is read from the save data, both when a card is drawn
 * and again when it is tapped.
 */
#include "ui/practice/UI_Practice.h"

#include <string>

#include "core/MiniGameTable.h"
#include "core/records/RecordsMgr.h"
#include "core/run/PracticeMgr.h"
#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "services/SoundMgr.h"
#include "ui/menu/StorePages.h"
#include "ui/menu/UI_Main_Top_Menu.h"
#include "ui/practice/PracticeText.h"
#include "ui/practice/UI_PracticeBand.h"
#include "ui/settings/Btn_Settings.h"
#include "ui/settings/UiKit.h"

namespace {
// Sixteen cards, four by four, on the page card.
constexpr int kColumns = 4;
constexpr float kCellPitchX = 225;
constexpr float kCellPitchY = 330;
// The centre of the top row; the fourth row is at 470 - 3 * 330 = -520.
constexpr float kGridTopY = 470;
constexpr eng::Vec2 kCellSize{212, 314};
constexpr eng::Vec2 kPictureAt{0, 58};
constexpr float kPictureSize = 170;
constexpr float kTitleY = -62;
constexpr float kLineY = -112;
constexpr int kTitleFont = 27;  // "Monster Stack" fits the card on one line
constexpr int kLineFont = 32;
// Not owned: the picture faded under a padlock, as in the store.
constexpr eng::Color kLockedTint{1, 1, 1, 0.45f};
constexpr const char* kToyPicture = "UI/Store/Toy_Archery";

// Without save data nothing counts as owned. The index goes straight into the array, so it must be
// a real mini-game's; the toy never comes here.
bool Owned(int game) {
    JsonMgr* json = JsonMgr::Instance();
    return json != nullptr && json->m_GameSetting.m_arrbGameBuy[static_cast<size_t>(game)];
}

eng::Vec2 CellAt(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Columns are centred about x = 0 and rows go down. Index 6 is column 2, row 1: x = (2 - 1.5)
    // * 225 = 112.5, y = 470 - 330 = 140.
    return {(column - (kColumns - 1) / 2.0f) * kCellPitchX, kGridTopY - row * kCellPitchY};
}

// A cell: the card with its picture and name; the caller adds the line under the name.
eng::Transform& CreateCell(eng::Transform& grid, const std::string& name, int index, const std::string& picture,
                           const std::string& title, std::function<void()> onTap) {
    eng::Image* cell = uikit::CreateCard(name, grid, "Small", kCellSize, CellAt(index));
    // The whole card is the button, not just the picture.
    cell->sceneObject().AddComponent<eng::Button>()->onClick.AddListener(std::move(onTap));
    eng::Image* art = scenekit::CreateImage("Picture", cell->transform(), "", kPictureAt, {kPictureSize, kPictureSize});
    art->SetSprite(eng::Resources::Load<eng::Sprite>(picture));
    // Lets a tap on the picture reach the card beneath it.
    art->SetRaycastTarget(false);
    uikit::CreateInkText("Title", cell->transform(), title, kTitleFont, {0, kTitleY}, {kCellSize.x - 10, 44});
    return cell->transform();
}

// Owned: the run clear rate and the quickest clear; not owned: the padlock and the price.
void FillLine(eng::Transform& cell, int game) {
    if (Owned(game)) {
        const RecordsMgr* records = RecordsMgr::Instance();
        const GameRecord* record = records != nullptr ? records->m_Records.Game(game) : nullptr;
        // A mini-game without a record gets an empty tally, so the line is still made.
        const TryTally tally = record != nullptr ? record->run : TryTally{};
        uikit::CreateInkText("Records", cell, practicetext::Summary(tally, game), kLineFont, {0, kLineY},
                             {kCellSize.x, 50});
        return;
    }
    // Finds the picture by the name CreateCell gave it; the two names must stay the same.
    cell.FindChild("Picture")->sceneObject().GetComponent<eng::Image>()->SetColor(kLockedTint);
    // Set 55 right of and 55 below the picture's centre, at its lower right corner.
    scenekit::CreateImage("Lock", cell, "UI/Icon/Lock", {kPictureAt.x + 55, kPictureAt.y - 55}, {70, 70})
        ->SetRaycastTarget(false);
    // Coin and price share the line where an owned card has its records.
    scenekit::CreateImage("Coin", cell, "UI/Coin/CoinSmall", {-62, kLineY}, {44, 44})->SetRaycastTarget(false);
    uikit::CreateInkText("Price", cell, std::to_string(MiniGamePrice(game)), kLineFont, {22, kLineY}, {130, 50});
}
}  // namespace

// Start runs only at the first activation, so reopening the grid shows the same cards again.
void UI_Practice::Start() { Build(); }

void UI_Practice::Build() {
    eng::Image* card = uikit::CreateCard("Frame", transform(), "Large", uikit::kPageCardSize, {0, uikit::kPageCardY});
    uikit::AddTitleRibbon(*card, Tr("practice.title"));
    eng::Transform& t = card->transform();
    uikit::CreateIconButton("Btn_Practice_Close", t, "RoundSmall_Pink", "Close", uikit::kPageButtonAt,
                            uikit::kPageButtonSize)
        ->onClick.AddListener([this] { Show(false); });
    for (const MiniGameRow& entry : kMiniGames) {
        const std::string picture = "UI/Store/Game" + std::to_string(entry.index);
        // Copied into the listener by value, as each card's tap needs its own index after the loop
        // has ended.
        const int game = entry.index;
        eng::Transform& cell = CreateCell(t, "Card_Game" + std::to_string(game), game, picture, Tr(entry.title),
                                          [this, game] { OnCard(game); });
        FillLine(cell, game);
    }
    // The toy's card appears only when the engine has its scene; otherwise the cell stays empty.
    if (eng::Engine::Current().scenes().Has(practicetext::kToySceneName)) {
        // Takes the index after the last mini-game: with fifteen, index 15 is column 3, row 3, the
        // bottom right cell.
        eng::Transform& toy = CreateCell(t, kToyCardName, kMiniGameCount, kToyPicture,
                                         practicetext::Title(PracticeMgr::kToyGame), [this] { OnToy(); });
        uikit::CreateInkText("Records", toy, Tr("practice.toy"), kLineFont, {0, kLineY}, {kCellSize.x, 50});
    }
}

void UI_Practice::Show(bool on) {
    // Closing is still allowed during a scene change.
    if (on && Btn_Settings::SceneChanging()) return;
    PlayEffect(on ? "Btn_Game_Setting_In" : "Btn_Game_Setting_Out");
    sceneObject().SetActive(on);
}

void UI_Practice::OnCard(int game) {
    // Checked here as well as in the top menu: otherwise the grid would close while the store
    // refused to open.
    if (Btn_Settings::SceneChanging()) return;
    if (Owned(game)) {
        PlayEffect("Btn_Game_Setting_In");
        // The grid stays active under the picker, so closing the picker returns to it.
        m_sBand->Open(game);
        return;
    }
    // Its row in the store, where it can be bought.
    sceneObject().SetActive(false);
    // The grid was hidden directly, not through Show(false), so only the store's opening sound
    // plays.
    m_sTopMenu->ShowStorePanel(true);
    // Whole division gives the page: the first kRowsPerPage mini-games are on page 0, the next on
    // page 1.
    if (m_sStorePages != nullptr) m_sStorePages->Show(game / StorePages::kRowsPerPage);
}

void UI_Practice::OnToy() {
    PracticeMgr* practice = PracticeMgr::Instance();
    // The null check comes first because LeaveMenu already plays the start sound and hides the
    // banner.
    if (practice != nullptr && UI_PracticeBand::LeaveMenu()) practice->BeginToy(practicetext::kToySceneName);
}
