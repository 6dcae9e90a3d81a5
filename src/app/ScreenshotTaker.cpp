/*
 * Checks every frame whether the current scene has reached a moment worth a picture, and captures
 * it to a PNG. SceneLoaded notes the scene's name and load time; LateFrame picks the checks that
 * fit that scene, and they all end in Take. Since the checks stay true frame after frame, Take's
 * set of moments already taken is what keeps each picture to one.
 */
#include "app/ScreenshotTaker.h"

#include <filesystem>

#include "bot/SceneReading.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/RenderSystem.h"
#include "kit/ActionFeedback.h"
#include "kit/OutcomeStamp.h"
#include "ui/gameover/GameOverScene.h"
#include "ui/logo/LogoScene.h"
#include "ui/menu/MainScene.h"
#include "ui/menu/UI_Records.h"
#include "ui/practice/UI_Practice.h"
#include "ui/practice/UI_PracticeBand.h"
#include "ui/practice/UI_PracticeResult.h"
#include "ui/settings/FirstRunCard.h"

void ScreenshotTaker::SceneLoaded() {
    scene_ = eng::SceneManager::GetActiveScene().name();
    loadedAt_ = eng::Time::time();
}

void ScreenshotTaker::LateFrame() {
    // Empty until the first SceneLoaded, when there is no load time to measure from either.
    if (scene_.empty()) return;
    TakePanels();
    if (scene_ == kLogoSceneName) {
        TakeAt(kLogoAt, "Logo");
    } else if (scene_ == kMainSceneName) {
        TakeAt(kMenuAt, kMainSceneName);
    } else if (scene_ == kGameOverSceneName) {
        DataMgr* data = DataMgr::Instance();
        TakeAt(kGameOverAt, data != nullptr && data->m_bDie ? "GameOver-lose" : "GameOver-clear");
        if (bot::EndOfRunPanelAtRest()) Take("GameOver-end");
    } else {
        WatchDecision();
        TakeCard();
        TakeAt(kOpeningAt, scene_ + "-opening");
        TakeAt(kPlayingAt, scene_ + "-playing");
        TakeAction();
        TakeStamp();
    }
}

// A stage decided before its picture times (a quick clear) is pictured as it is decided,
// before the stamp and the fade cover it, so the opening and playing pictures always show
// the stage in play.
void ScreenshotTaker::WatchDecision() {
    ScenesMgr* scenes = ScenesMgr::Instance();
    // Called every frame, this installs the callback only where none is set, so it neither stacks
    // up nor replaces another one. The callback holds this object, which must outlive it.
    if (scenes == nullptr || scenes->m_onDeciding) return;
    scenes->m_onDeciding = [this] {
        // The scene is tested when the callback runs, not when it was set, as another scene may be
        // up by then. rfind from position 0 is a prefix test.
        if (scene_.rfind("Game", 0) != 0 || scene_ == kGameOverSceneName) return;
        Take(scene_ + "-opening");
        Take(scene_ + "-playing");
    };
}

void ScreenshotTaker::TakeAction() {
    const ActionFeedback* feedback = ActionFeedback::Current();
    if (feedback == nullptr || feedback->timesShown() == 0) return;
    // Game time, as with the stamp below: the picture waits until 0.12 s after the latest mark.
    if (eng::Time::time() - feedback->lastShownAt() < kActionAfter) return;
    Take(scene_ + (feedback->lastVerdict() == Verdict::Right ? "-right" : "-wrong"));
}

void ScreenshotTaker::TakeStamp() {
    const OutcomeStamp* stamp = OutcomeStamp::Current();
    if (stamp == nullptr || !stamp->shown() || eng::Time::time() - stamp->shownAt() < kStampAfter) return;
    Take(scene_ + (stamp->die() ? "-miss" : "-clear"));
}

void ScreenshotTaker::TakePanels() {
    static constexpr std::pair<const char*, const char*> kPanels[] = {
        {UI_Practice::kPanelName, "Main-practice"},
        {UI_PracticeBand::kPanelName, "Main-band"},
        {UI_Records::kPanelName, "Main-records"},
        {UI_PracticeResult::kPanelName, "Practice-result"},
    };
    for (const auto& [panel, moment] : kPanels) {
        if (eng::Find(panel) == nullptr) continue;
        // A moment's count starts at 0 through operator[], so the picture is taken on the tenth
        // frame the panel is found; on later frames Take returns at once.
        if (++panelFrames_[moment] >= kPanelFrames) Take(moment);
    }
}

void ScreenshotTaker::TakeCard() {
    const FirstRunCard* card = FirstRunCard::Current();
    if (card != nullptr && eng::Time::unscaledTime() - card->shownAt() >= kCardAfter) Take(scene_ + "-card");
}

void ScreenshotTaker::TakeAt(double seconds, const std::string& moment) {
    // At or past the time, since a frame rarely lands on it exactly: a stage loaded at 12.0 s has
    // its opening picture on the first frame from 13.0 s on.
    if (eng::Time::time() - loadedAt_ >= seconds) Take(moment);
}

void ScreenshotTaker::Take(const std::string& moment) {
    // The moment is entered before the capture, so a failed write is logged once and not tried
    // again each frame. failed_ then stays set and makes Session::Finish return 1.
    if (!taken_.insert(moment).second) return;
    const std::string file = (std::filesystem::path(folder_) / (moment + ".png")).string();
    if (eng::RenderSystem::Get().Capture(file, filter_)) return;
    eng::Log::Error("Screenshot: cannot write " + file);
    failed_ = true;
}
