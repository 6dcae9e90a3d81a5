/*
 * Lets the player choose a band for one mini-game and starts the practice. Open stores the
 * mini-game, builds the panel the first time and refreshes the title and tally every time. The
 * band buttons are the same for all mini-games, so Choose combines the tapped band with the stored
 * mini-game. LeaveMenu holds the steps before leaving and serves the toy's card as well.
 */
#include "ui/practice/UI_PracticeBand.h"

#include "core/records/RecordsMgr.h"
#include "core/run/PracticeMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "online/AdsMgr.h"
#include "services/SoundMgr.h"
#include "ui/menu/Btn_Game_Start.h"
#include "ui/practice/PracticeText.h"
#include "ui/settings/Btn_Settings.h"
#include "ui/settings/UiKit.h"

namespace {
// On the page card, as the grid: the picker reads as the grid's next page.
constexpr int kTitleFont = 72;
constexpr int kTallyFont = 34;
constexpr float kTitleY = 545;
constexpr float kTallyY = 465;
constexpr float kHintY = 390;
// Bands go down from here: hard, the fifth, is at 250 - 4 * 175 = -450.
constexpr float kFirstBandY = 250;
constexpr float kBandPitch = 175;
constexpr eng::Vec2 kBandSize{600, 150};
constexpr int kBandFont = 64;
constexpr int kHintFont = 36;
constexpr float kLockNoteGap = 110;
constexpr unsigned kMutedInk = 0x6E5E86;
constexpr eng::Vec2 kLockAt{-215, 6};
constexpr float kLockSize = 80;
constexpr float kDisabledLabelAlpha = 0.5f;
// One folder per band, in band order, with hard last; another band needs another entry.
constexpr const char* kBandFolders[] = {"Medium_Green", "Medium_Blue", "Medium_Orange", "Medium_Pink", "Large_Purple"};
}  // namespace

std::string UI_PracticeBand::ButtonName(int band) {
    // Names count from 1: band 0 is "Btn_Band_1", while the hard band has a name of its own.
    return band == PracticeMgr::kHardBand ? "Btn_Band_Hard" : "Btn_Band_" + std::to_string(band + 1);
}

// Hard is open in practice when the menu's hard button is (unlocked, or opened for the session).
bool UI_PracticeBand::HardOpen() {
    // Looked up by name, so renaming the menu's button would lock hard here: a button not found
    // counts as locked.
    eng::SceneObject* hard = eng::Find("Btn_Start_Hard");
    auto* start = hard != nullptr ? hard->GetComponent<Btn_Game_Start>() : nullptr;
    return start != nullptr && !start->m_bLocked;
}

void UI_PracticeBand::Build() {
    m_bBuilt = true;
    eng::Image* card = uikit::CreateCard("Frame", transform(), "Large", uikit::kPageCardSize, {0, uikit::kPageCardY});
    uikit::AddTitleRibbon(*card, Tr("practice.title"));
    eng::Transform& t = card->transform();
    uikit::CreateIconButton(kCloseName, t, "RoundSmall_Blue", "Back", uikit::kPageButtonAt, uikit::kPageButtonSize)
        ->onClick.AddListener([this] { Close(); });
    // Left empty here; Open writes the title and the tally.
    m_tTitle = uikit::CreateInkText("Title", t, "", kTitleFont, {0, kTitleY}, {820, 100});
    m_tTally = uikit::CreateInkText("Tally", t, "", kTallyFont, {0, kTallyY}, {880, 56});
    uikit::CreateInkText("Hint", t, Tr("practice.play_as"), kHintFont, {0, kHintY}, {800, 56})
        ->SetColor(eng::Color::Hex(kMutedInk));
    // Runs up to and including the hard band.
    for (int band = 0; band <= PracticeMgr::kHardBand; ++band) {
        eng::Button* button =
            uikit::CreateLabelButton(ButtonName(band), t, kBandFolders[band], practicetext::BandLabel(band), kBandFont,
                                     {0, kFirstBandY - band * kBandPitch}, kBandSize);
        button->onClick.AddListener([this, band] { Choose(band); });
        // Kept for the lock below, which needs the button after the loop.
        if (band == PracticeMgr::kHardBand) m_bHard = button;
    }
    if (!HardOpen()) {
        m_bHard->SetInteractable(false);
        // Disabling stops the taps; the label's fading to half strength and the padlock are added
        // by hand.
        auto* label = m_bHard->transform().FindChild("Label")->sceneObject().GetComponent<eng::Text>();
        label->SetColor(eng::Color::Hex(scenekit::kCreamColour, kDisabledLabelAlpha));
        scenekit::CreateImage("Lock", m_bHard->transform(), "UI/Icon/Lock", kLockAt, {kLockSize, kLockSize})
            ->SetRaycastTarget(false);
        // Just under the hard button: -450 - 110 = -560.
        const float noteY = kFirstBandY - PracticeMgr::kHardBand * kBandPitch - kLockNoteGap;
        uikit::CreateInkText("Band_Hard_Lock_Note", t,
                             Tr("practice.hard_lock", {std::to_string(Btn_Game_Start::kHardUnlockStage)}), kHintFont,
                             {0, noteY}, {800, 56})
            ->SetColor(eng::Color::Hex(kMutedInk));
    }
}

void UI_PracticeBand::Open(int game) {
    m_nGame = game;
    sceneObject().SetActive(true);
    // Must come before the texts are set, since Build creates them.
    if (!m_bBuilt) Build();
    m_tTitle->SetText(practicetext::Title(game));
    // Read at each opening, so the tally belongs to the mini-game just chosen.
    const RecordsMgr* records = RecordsMgr::Instance();
    const GameRecord* record = records != nullptr ? records->m_Records.Game(game) : nullptr;
    m_tTally->SetText(record != nullptr ? Tr("practice.tally_head", {practicetext::TallyLine(record->practice, game)})
                                        : "");
    // Hidden until the first practice try, so that no line of "0/0" shows.
    m_tTally->sceneObject().SetActive(record != nullptr && record->practice.tries > 0);
}

void UI_PracticeBand::Close() {
    PlayEffect("Btn_Game_Setting_Out");
    sceneObject().SetActive(false);
}

bool UI_PracticeBand::LeaveMenu() {
    // Tested before the sound and the banner, so that a second tap during the change has no
    // effect.
    if (Btn_Settings::SceneChanging()) return false;
    PlayEffect("Btn_Game_Start");
    if (AdsMgr* ads = AdsMgr::Instance()) ads->BannerOnOff(false);
    // By now the sound has played and the banner is off, so a caller that gets true must go on to
    // start the practice.
    return true;
}

void UI_PracticeBand::Choose(int band) {
    PracticeMgr* practice = PracticeMgr::Instance();
    // Hard's state is asked for at the tap and passed on with the band. Without a PracticeMgr the
    // menu is left as it is, because LeaveMenu is not reached.
    if (practice != nullptr && LeaveMenu()) practice->Begin(m_nGame, band, HardOpen());
}
