/*
 * Builds the store panel and the purchase confirmation, each as a backdrop whose contents are
 * handed to LazyPanel as a builder. The store's builder lays out the card, splits kMiniGames into
 * pages of rows and ties the page buttons to StorePages. Each row carries a Btn_BuyGame with its
 * index, price and texts; a buyable row's price button calls that component, which holds the one
 * confirmation panel that all rows share.
 */
#include "ui/menu/StorePanel.h"

#include <string>

#include "core/MiniGameTable.h"
#include "core/run/ScenesMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "ui/menu/Btn_BuyGame.h"
#include "ui/menu/StorePages.h"
#include "ui/menu/UI_Buy.h"
#include "ui/menu/UI_Main_Top_Menu.h"
#include "ui/settings/LazyPanel.h"
#include "ui/settings/UiKit.h"

namespace {
// The store is the page card (uikit::kPageCardSize): its coin count stays in view while shopping.
constexpr float kPagesY = 85;
// Rows are 220 high, so the pitch leaves 15 units between them; four rows span 3 * 235 + 220 = 925
// units, centred on kPagesY.
constexpr float kRowPitch = 235;
constexpr float kPageButtonsY = -560;
constexpr float kPageButtonX = 210;

// A row is the 900 x 220 UI/Store/Row card; its picture slot is 170 x 170 at (26, 24) from
// the top left corner.
constexpr eng::Vec2 kRowSize{900, 220};
// The slot's centre measured from the row's centre: x is 26 + 85 - 450 = -339 and y is 110 - 24 -
// 85 = 1.
constexpr eng::Vec2 kPictureAt{-339, 1};
constexpr float kPictureSize = 170;
// Not purchased: the picture shows faded under a padlock.
constexpr eng::Color kLockedTint{1, 1, 1, 0.45f};
constexpr float kTextLeft = -232;
constexpr float kTitleY = 46;
constexpr int kTitleFont = 52;
constexpr int kBlurbFont = 38;
// A blurb takes two lines under the title, clear of the row's bottom edge.
constexpr float kBlurbLines = 2.6f;
constexpr int kLevelFont = 56;
// Child 5, the run records, right under the level and over the clear count, on one line: the
// labelled figures shrink to the column's width rather than wrap over the count.
constexpr eng::Vec2 kRecordsAt{263, -2};
constexpr eng::Vec2 kRecordsSize{330, 44};
constexpr int kRecordsFont = 30;
constexpr int kLeastRecordsFont = 20;
constexpr eng::Vec2 kBarSize{320, 44};
constexpr float kBarInset = 8;
constexpr float kBarY = -42;
constexpr int kClearFont = 40;
constexpr eng::Vec2 kPriceAt{300, -28};
constexpr eng::Vec2 kPriceSize{260, 120};
constexpr int kPriceFont = 52;

// Confirmation card: the name over the picture and what the mini-game is, then the price and
// the two buttons.
constexpr eng::Vec2 kBuyCardSize{820, 760};
constexpr float kBuyButtonX = 175;
constexpr float kBuyButtonY = -260;
constexpr float kBuyNameY = 210;
constexpr eng::Vec2 kBuyPictureAt{-255, 40};
constexpr float kBuyPictureSize = 200;
constexpr eng::Vec2 kBuyBlurbAt{95, 40};
constexpr eng::Vec2 kBuyBlurbSize{440, 220};
constexpr int kBuyBlurbFont = 36;
constexpr float kBuyPriceY = -110;

constexpr unsigned kMutedInk = 0x6E5E86;
// The coins still missing, in the MISS! stamp's deep pink: a refusal, not a description.
constexpr unsigned kShortInk = 0xC2345A;
// The purchase's badge, where the price was, under the level that comes up.
constexpr eng::Vec2 kUnlockedAt{300, -40};
constexpr eng::Vec2 kUnlockedSize{300, 96};
constexpr int kUnlockedFont = 46;
constexpr float kUnlockedTilt = 6;

// Without a thumbnail of its own a mini-game shows its character standing. kNames is indexed by
// entry.character, so its order must follow those values and a new character needs a name here.
std::shared_ptr<eng::Sprite> Picture(const MiniGameRow& entry) {
    if (auto thumb = eng::Resources::TryLoad<eng::Sprite>("UI/Store/Game" + std::to_string(entry.index))) return thumb;
    static constexpr const char* kNames[] = {"Zubo", "Kemlo", "Nubbi", "Fippa", "Yorri"};
    return eng::Resources::Load<eng::Sprite>(std::string("Character/") + kNames[entry.character] + "/Stand");
}

// Positions are centres, so half the width is added to keep the left edge on kTextLeft: a width of
// 440 gives x = -232 + 220 = -12. The box is one line high; a caller with longer text resizes it.
eng::Text* LeftText(const std::string& name, eng::Transform& parent, const std::string& text, int size, float y,
                    float width) {
    eng::Text* label = uikit::CreateInkText(name, parent, text, size, {kTextLeft + width / 2, y}, {width, size * 1.4f});
    label->SetAlignment(eng::TextAnchor::MiddleLeft);
    return label;
}

// Child 3: the level bar; its own children are the trough, the fill, a gloss and the count.
void CreateLevelBar(eng::Transform& row) {
    eng::RectTransform& bar = scenekit::CreateUiObject("Progress", row, {kTextLeft + kBarSize.x / 2, kBarY}, kBarSize);
    scenekit::Stretch(eng::RectTransform::Of(
        scenekit::CreateImage("Background", bar.transform(), "UI/Store/Progress_Frame", {0, 0}, {0, 0})
            ->sceneObject()));
    eng::RectTransform& area = scenekit::CreateUiObject("FillArea", bar.transform(), {0, 0}, {0, 0});
    scenekit::Stretch(area);
    // Takes kBarInset off each side, so in the 320 x 44 bar the fill runs over 304 x 28, inside
    // the frame.
    area.SetSizeDelta({-2 * kBarInset, -2 * kBarInset});
    eng::Image* fill = scenekit::CreateImage("Fill", area.transform(), "UI/Store/Progress_Fill", {0, 0}, {0, 0});
    scenekit::Stretch(fill->rectTransform());
    eng::Image* gloss = scenekit::CreateImage("Gloss", bar.transform(), "", {0, 9}, {kBarSize.x - 40, 5});
    gloss->SetColor(eng::Color(1, 1, 1, 0.3f));
    gloss->SetRaycastTarget(false);
    // A child of the bar, so it is hidden along with it. In row units its centre is -72 + 160 +
    // 175 = 263, the same x as kRecordsAt, which lines the two columns up.
    eng::Text* count = uikit::CreateInkText("Clear", bar.transform(), Tr("store.clears", {"0", "3"}), kClearFont,
                                            {kBarSize.x / 2 + 175, 0}, {330, 60});
    count->SetAlignment(eng::TextAnchor::MiddleCenter);
    eng::Slider* slider = bar.sceneObject().AddComponent<eng::Slider>();
    slider->SetFillRect(&fill->rectTransform());
    slider->SetMaxValue(Btn_BuyGame::kClearsPerLevel);
    slider->SetValue(0);
    // Starts hidden because the bar lies where the blurb of a game not yet owned is drawn.
    bar.sceneObject().SetActive(false);
}

// Child 4: the padlock, the description and the price button.
void CreateBuyPart(eng::Transform& row, const MiniGameRow& entry, Btn_BuyGame& buy) {
    // As large as the row and centred on it, so kPictureAt, kTextLeft and the other row positions
    // hold unchanged for its children.
    eng::Transform& part = scenekit::CreateUiObject("Buy", row, {0, 0}, kRowSize).transform();
    scenekit::CreateImage("Lock", part, "UI/Icon/Lock", {kPictureAt.x + 62, kPictureAt.y - 58}, {72, 72})
        ->SetRaycastTarget(false);
    eng::Text* blurb = LeftText("Blurb", part, Tr(entry.blurb), kBlurbFont, kBarY + 2, 390);
    // LeftText made the box 38 * 1.4 = 53.2 high; this raises it to 98.8 for two lines. The width
    // of 390 ends at x = 158, just short of the price button's left edge at 170.
    blurb->rectTransform().SetSizeDelta({390, kBlurbFont * kBlurbLines});
    blurb->SetFontStyle(eng::FontStyle::Medium);
    blurb->SetColor(eng::Color::Hex(kMutedInk));
    buy.m_tBlurb = blurb;
    // Takes the same box as the blurb, so the two would overlap if both were shown; this one
    // starts empty and inactive.
    buy.m_tShort = LeftText("Short", part, "", kBlurbFont, kBarY + 2, 390);
    buy.m_tShort->rectTransform().SetSizeDelta({390, kBlurbFont * kBlurbLines});
    buy.m_tShort->SetColor(eng::Color::Hex(kShortInk));
    buy.m_tShort->sceneObject().SetActive(false);
    eng::Button* price = scenekit::CreateButton("Btn_Buy_Game" + std::to_string(entry.index), part,
                                                "UI/Button/Small_Orange", kPriceAt, kPriceSize);
    // A mini-game this build does not have yet is shown but not sold: coins are never spent on
    // a game that could not join the rotation.
    if (!eng::Engine::Current().scenes().Has(ScenesMgr::MiniGameSceneName(entry.index))) {
        blurb->SetText(Tr("store.soon_blurb"));
        uikit::CreateCaption("Price", price->transform(), Tr("store.soon"), kPriceFont, {0, 6}, {230, 80});
        price->SetInteractable(false);
        // Leaves before the coin, the number and the click listener are added. The blurb and short
        // text pointers are already set, so Btn_BuyGame has them on an unsold row as well.
        return;
    }
    scenekit::CreateImage("Coin", price->transform(), "UI/Coin/CoinSmall", {-78, 6}, {60, 60})->SetRaycastTarget(false);
    uikit::CreateCaption("Price", price->transform(), std::to_string(buy.m_nPrice), kPriceFont, {28, 6}, {170, 80});
    price->onClick.AddListener([&buy] { buy.OnBtnGameBuy(); });
}

Btn_BuyGame* CreateRow(eng::Transform& page, const MiniGameRow& entry, float y) {
    eng::Image* row =
        scenekit::CreateImage("Row_Game" + std::to_string(entry.index), page, "UI/Store/Row", {0, y}, kRowSize);
    Btn_BuyGame* buy = row->sceneObject().AddComponent<Btn_BuyGame>();
    buy->m_iGameIndex = entry.index;
    // Must be set before CreateBuyPart runs, which prints m_nPrice on the button.
    buy->m_nPrice = MiniGamePrice(entry.index);
    buy->m_sGameName = Tr(entry.title);
    buy->m_sGameBlurb = Tr(entry.blurb);
    eng::Transform& t = row->transform();

    // Creation order gives the child numbers used above: picture 0, title 1, level 2, bar 3, buy
    // part 4, records 5, badge 6. A child inserted between them would shift the later ones.
    eng::Image* picture = scenekit::CreateImage("Picture", t, "", kPictureAt, {kPictureSize, kPictureSize});
    picture->SetSprite(Picture(entry));
    // The row is built in its not-owned look: faded picture, price part in view, and the level,
    // bar and records inactive.
    picture->SetColor(kLockedTint);
    LeftText("Title", t, Tr(entry.title), kTitleFont, kTitleY, 440);
    eng::Text* level =
        uikit::CreateInkText("Level", t, Tr("store.level", {"1"}), kLevelFont, {315, kTitleY}, {200, 80});
    level->SetAlignment(eng::TextAnchor::MiddleRight);
    level->sceneObject().SetActive(false);
    CreateLevelBar(t);
    CreateBuyPart(t, entry, *buy);
    eng::Text* records = uikit::CreateInkText("Records", t, "", kRecordsFont, kRecordsAt, kRecordsSize);
    records->SetAlignment(eng::TextAnchor::MiddleRight);
    records->SetSingleLine(true);
    records->SetShrinkToFit(kLeastRecordsFont);
    records->SetColor(eng::Color::Hex(kMutedInk));
    records->sceneObject().SetActive(false);
    buy->m_gUnlocked =
        &uikit::CreateBadge("Unlocked", t, Tr("store.unlocked"), kUnlockedFont, kUnlockedAt, kUnlockedSize);
    buy->m_gUnlocked->transform().SetLocalEulerAngles({0, 0, kUnlockedTilt});
    return buy;
}

void CreatePageButtons(eng::Transform& card, StorePages& pages) {
    eng::Button* prev =
        uikit::CreateIconButton("Btn_Store_Prev", card, "RoundSmall_Blue", "Back", {-kPageButtonX, kPageButtonsY}, 130);
    prev->onClick.AddListener([&pages] { pages.Turn(-1); });
    eng::Button* next =
        uikit::CreateIconButton("Btn_Store_Next", card, "RoundSmall_Blue", "Play", {kPageButtonX, kPageButtonsY}, 130);
    next->onClick.AddListener([&pages] { pages.Turn(1); });
    // The text is a placeholder that StorePages::Show replaces, with 1 / 4 for 15 rows in fours.
    pages.m_tPageNumber = uikit::CreateInkText("PageNumber", card, "1 / 2", 56, {0, kPageButtonsY}, {240, 90});
}

void CreatePages(eng::Transform& card, StorePages& pages, UI_Buy& buy) {
    eng::Transform* page = nullptr;
    for (int i = 0; i < kMiniGameCount; ++i) {
        // For i = 5 this gives slot 1 on Page1, at y = (1.5 - 1) * 235 = 117.5, the second row
        // from the top. Slot 0 comes up at i = 0, so page is set before the first row needs it.
        const int slot = i % StorePages::kRowsPerPage;
        if (slot == 0) {
            page = &scenekit::CreateUiObject("Page" + std::to_string(i / StorePages::kRowsPerPage), card, {0, kPagesY},
                                             {0, 0})
                        .transform();
            pages.m_lPages.push_back(&page->sceneObject());
            // The list has just grown, so its size is 1 for the first page only; later pages start
            // hidden.
            page->sceneObject().SetActive(pages.m_lPages.size() == 1);
        }
        const float y = ((StorePages::kRowsPerPage - 1) / 2.0f - slot) * kRowPitch;
        CreateRow(*page, kMiniGames[i], y)->m_gPanelBuy = &buy.sceneObject();
    }
    CreatePageButtons(card, pages);
}

void FillStore(eng::SceneObject& root, UI_Main_Top_Menu& topBar, UI_Buy& buy) {
    eng::Image* card =
        uikit::CreateCard("Frame", root.transform(), "Large", uikit::kPageCardSize, {0, uikit::kPageCardY});
    uikit::AddTitleRibbon(*card, Tr("store.title"));
    eng::Button* close = uikit::CreateIconButton("Btn_Store_Close", card->transform(), "RoundSmall_Pink", "Close",
                                                 uikit::kPageButtonAt, uikit::kPageButtonSize);
    close->onClick.AddListener([&topBar] { topBar.ShowStorePanel(false); });
    CreatePages(card->transform(), *root.GetComponent<StorePages>(), buy);
}

// One card serves all rows, so the name, picture, blurb and price start blank and are kept in
// UI_Buy's fields to be filled in per mini-game. This builder sets those fields, so it must have
// run before anything writes to them.
void FillBuyCard(UI_Buy& buy) {
    eng::Image* card = uikit::CreateCard("Frame", buy.transform(), "Small", kBuyCardSize, {0, 0});
    uikit::AddTitleRibbon(*card, Tr("store.unlock"));
    eng::Transform& t = card->transform();
    buy.m_tGameName = uikit::CreateInkText("GameName", t, "", 60, {0, kBuyNameY}, {720, 90});
    buy.m_iPicture = scenekit::CreateImage("Picture", t, "", kBuyPictureAt, {kBuyPictureSize, kBuyPictureSize});
    buy.m_iPicture->SetRaycastTarget(false);
    buy.m_tBlurb = uikit::CreateInkText("Blurb", t, "", kBuyBlurbFont, kBuyBlurbAt, kBuyBlurbSize);
    buy.m_tBlurb->SetAlignment(eng::TextAnchor::MiddleLeft);
    buy.m_tBlurb->SetFontStyle(eng::FontStyle::Medium);
    buy.m_tBlurb->SetColor(eng::Color::Hex(kMutedInk));
    scenekit::CreateImage("Coin", t, "UI/Coin/Coin", {-125, kBuyPriceY}, {100, 100})->SetRaycastTarget(false);
    buy.m_tPrice = uikit::CreateInkText("Price", t, "", 84, {80, kBuyPriceY}, {260, 110});
    buy.m_tPrice->SetAlignment(eng::TextAnchor::MiddleLeft);
    uikit::CreateLabelButton("Btn_Buy_Ok", t, "Small_Green", Tr("store.buy"), 52, {-kBuyButtonX, kBuyButtonY},
                             {260, 120})
        ->onClick.AddListener([&buy] { buy.OnBtnOk(); });
    uikit::CreateLabelButton("Btn_Buy_Cancel", t, "Small_Orange", Tr("store.cancel"), 44, {kBuyButtonX, kBuyButtonY},
                             {260, 120})
        ->onClick.AddListener([&buy] { buy.OnBtnCancel(); });
}
}  // namespace

UI_Buy& CreateBuyPanel(eng::Transform& canvas) {
    eng::SceneObject* root = eng::CreateObject("Panel_Buy", &canvas);
    uikit::AddBackdrop(*root);
    UI_Buy* buy = root->AddComponent<UI_Buy>();
    // buy is captured by value: it is a local pointer, and the builder may run after this function
    // has returned.
    LazyPanel::Defer(*root, [buy](eng::SceneObject&) { FillBuyCard(*buy); });
    return *buy;
}

eng::SceneObject& CreateStorePanel(eng::Transform& canvas, UI_Main_Top_Menu& topBar, UI_Buy& buy) {
    eng::SceneObject* root = eng::CreateObject("Panel_Store", &canvas);
    uikit::AddBackdrop(*root);
    // Added here and not in FillStore, because BuildMainScene fetches it right after this call for
    // the practice panel, and FillStore expects to find it on the root.
    root->AddComponent<StorePages>();
    // Both captures are reference parameters, so the builder refers to the components themselves,
    // which have to outlive the panel.
    LazyPanel::Defer(*root, [&topBar, &buy](eng::SceneObject& panel) { FillStore(panel, topBar, buy); });
    return *root;
}
