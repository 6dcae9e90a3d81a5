/*
 * Ends a practice try by covering the stage with a result panel. ShowResult only starts the
 * Present routine, which waits, builds the panel if there is none yet, fills in the texts of this
 * try, stops game time and then shows the panel with a clip. The widgets made by Build are kept
 * and refilled by Fill for later tries. The three buttons hand control to PracticeMgr, which
 * decides what comes next.
 */
#include "ui/practice/UI_PracticeResult.h"

#include "core/records/RecordsMgr.h"
#include "core/run/PracticeMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SoundMgr.h"
#include "ui/practice/PracticeText.h"
#include "ui/settings/UiKit.h"

namespace {
constexpr eng::Vec2 kCardSize{900, 760};
constexpr int kHeadlineFont = 96;
constexpr int kLineFont = 48;
constexpr int kTallyFont = 40;
constexpr float kButtonRowY = -190;
// Button centres land at -270, 0 and 270. The pitch is also the width of each caption box, so
// neighbouring captions meet without overlapping.
constexpr float kButtonPitch = 270;
constexpr float kButtonSize = 170;
constexpr float kCaptionGap = 125;
constexpr int kCaptionFont = 44;

// Makes one icon button with its caption below; the step is the PracticeMgr method a tap runs. The
// listener keeps the clip pointer, not a copy of the text, so pass a string literal or something
// that lives as long as the button.
eng::Button* Action(eng::Transform& card, const char* name, const char* folder, const char* icon,
                    const std::string& caption, float x, const char* clip, void (PracticeMgr::*step)()) {
    eng::Button* button = uikit::CreateIconButton(name, card, folder, icon, {x, kButtonRowY}, kButtonSize);
    button->onClick.AddListener([clip, step] {
        // Looked up on each tap, so without a manager the button does nothing, not even its sound.
        PracticeMgr* practice = PracticeMgr::Instance();
        if (practice == nullptr) return;
        PlayEffect(clip);
        (practice->*step)();
    });
    uikit::CreateInkText(std::string(name) + "_Caption", card, caption, kCaptionFont, {x, kButtonRowY - kCaptionGap},
                         {kButtonPitch, 70});
    return button;
}
}  // namespace

void UI_PracticeResult::ShowResult(const PracticeTry& result) { StartRoutine(Present(result)); }

// Takes the result by value: the routine outlives the call to ShowResult, and a reference could
// dangle after the wait.
eng::Routine UI_PracticeResult::Present(PracticeTry result) {
    co_await eng::WaitSeconds{kShowAfterSeconds};
    // Must come before Fill, which uses the text and button pointers unchecked.
    if (m_gPanel == nullptr) Build();
    Fill(result);
    eng::Time::setTimeScale(0);
    m_gPanel->SetActive(true);
    // The toy game is tested first, so its clear flag has no say in the clip.
    PlayEffect(result.game == PracticeMgr::kToyGame ? "Btn_Game_Setting_In"
               : result.clear                       ? "GameOver_Win"
                                                    : "GameOver_Lose");
}

void UI_PracticeResult::Build() {
    m_gPanel = eng::CreateObject(kPanelName, &transform());
    uikit::AddBackdrop(*m_gPanel);
    eng::Image* card = uikit::CreateCard("Frame", m_gPanel->transform(), "Medium", kCardSize, {0, 0});
    uikit::AddTitleRibbon(*card, Tr("practice.title"));
    eng::Transform& t = card->transform();
    m_tHeadline = uikit::CreateInkText("Headline", t, "", kHeadlineFont, {0, 185}, {800, 130});
    m_tBand = uikit::CreateInkText("Band", t, "", kLineFont, {0, 85}, {800, 70});
    m_tTally = uikit::CreateInkText("Tally", t, "", kTallyFont, {0, 15}, {840, 60});
    Action(t, kAgainName, "Round_Green", "Restart", Tr("practice.again"), -kButtonPitch, "Btn_Game_Start",
           &PracticeMgr::Again);
    m_bHarder = Action(t, kHarderName, "Round_Orange", "Play", Tr("practice.harder"), 0, "Btn_Game_Start",
                       &PracticeMgr::Harder);
    Action(t, kBackName, "Round_Blue", "Back", Tr("practice.back"), kButtonPitch, "Btn_Game_Setting_Home",
           &PracticeMgr::Back);
    // Over the stage and its pause panel, under the scene's fade.
    if (eng::Transform* fade = transform().FindChild("Fade")) fade->SetAsLastSibling();
}

// The toy game has no clear or missed outcome and no band here: its headline is the time-up text
// and its second line the title alone.
void UI_PracticeResult::Fill(const PracticeTry& result) {
    PracticeMgr* practice = PracticeMgr::Instance();
    const bool toy = result.game == PracticeMgr::kToyGame;
    m_tHeadline->SetText(toy ? Tr("practice.time_up") : result.clear ? Tr("practice.clear") : Tr("practice.missed"));
    m_tBand->SetText(practicetext::Title(result.game) +
                     (toy ? "" : "  \xC2\xB7  " + practicetext::BandLabel(result.band)));
    const RecordsMgr* records = toy ? nullptr : RecordsMgr::Instance();
    const GameRecord* record = records != nullptr ? records->m_Records.Game(result.game) : nullptr;
    // Empties the line when there is no record, so a tally from an earlier try cannot linger.
    m_tTally->SetText(record != nullptr ? practicetext::TallyLine(record->practice, result.game) : "");
    // Set again for each result, since the same button serves every try.
    m_bHarder->SetInteractable(practice != nullptr && practice->CanGoHarder());
}
