#include "bot/Autoplayer.h"

#include "bot/SceneReading.h"
#include "bot/SolverTable.h"
#include "core/text/Catalogue.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "online/HouseAdScreen.h"
#include "ui/gameover/GameOverScene.h"
#include "ui/menu/MainScene.h"
#include "ui/practice/UI_PracticeResult.h"
#include "ui/settings/FirstRunCard.h"

namespace bot {

Autoplayer::Autoplayer(AutoplaySettings settings) : settings_(settings), rng_(settings.seed) {}

Autoplayer::~Autoplayer() = default;

void Autoplayer::EnterScene(const std::string& scene) {
    // A finger still held when the stage ended is lifted, as a player's would be.
    finger_.Release();
    scene_ = scene;
    solver_ = MakeSolver(scene);
    goal_ = settings_.mode == Mode::Lose ? Goal::Lose : Goal::Win;
    if (settings_.mode == Mode::Random) goal_ = rng_.Next(2) == 0 ? Goal::Win : Goal::Lose;
    retryWait_ = scene == kMainSceneName ? kMenuLookFrames : 0;
    if (scene == kGameOverSceneName) return;
    continueTries_ = 0;
    if (solver_ == nullptr && scene.rfind("Game", 0) == 0) {
        eng::Log::Warning("Autoplayer: no solver for " + scene + "; its stage runs out");
    }
}

void Autoplayer::BeginFrame() {
    finger_.BeginFrame();
    if (retryWait_ > 0) --retryWait_;
    const std::string& active = eng::SceneManager::GetActiveScene().name();
    if (active != scene_) EnterScene(active);
    // A full-screen ad covers everything, scene changes included (they wait for it).
    // The first-run card holds the scene covered until PLAY, so it comes before the reveal.
    if (CloseFullScreenAd() || DismissFirstRunCard() || !SceneRevealed()) return;
    if (scene_ == kMainSceneName)
        StartRun();
    else if (scene_ == kGameOverSceneName)
        EndOfRun();
    else if (eng::Find(UI_PracticeResult::kPanelName) != nullptr)
        TapIfPressable(UI_PracticeResult::kAgainName);
    else if (solver_ != nullptr)
        solver_->Step(goal_, finger_);
}

void Autoplayer::TapIfPressable(const char* name) {
    if (!finger_.ready() || retryWait_ > 0) return;
    if (eng::SceneObject* button = PressableNamed(name)) {
        finger_.TapUi(*button);
        retryWait_ = kRetryFrames;
    }
}

void Autoplayer::StartRun() { TapIfPressable(settings_.hard ? kStartHardButton : kStartNormalButton); }

void Autoplayer::EndOfRun() {
    // Wait for the frame to finish sliding in, as a player would.
    if (!EndOfRunPanelAtRest() || !finger_.ready() || retryWait_ > 0) return;
    if (settings_.takeContinue && continueTries_ < kContinueTries && PressableNamed(kContinueButtonName)) {
        ++continueTries_;
        TapIfPressable(kContinueButtonName);
        return;
    }
    TapIfPressable(kRestartButtonName);
}

bool Autoplayer::DismissFirstRunCard() {
    const FirstRunCard* card = FirstRunCard::Current();
    if (card == nullptr) return false;
    if (eng::Time::unscaledTime() - card->shownAt() >= kCardReadSeconds) TapIfPressable(FirstRunCard::kPlayButtonName);
    return true;
}

bool Autoplayer::CloseFullScreenAd() {
    if (eng::Find(HouseAdScreen::kFullScreenName) == nullptr) return false;
    // A rewarded ad pays only when watched to the end of its countdown.
    if (eng::Find(HouseAdScreen::kCountdownName) != nullptr) {
        eng::SceneObject* label = eng::Find(HouseAdScreen::kCountdownLabelName);
        auto* text = label != nullptr ? label->GetComponent<eng::Text>() : nullptr;
        if (text == nullptr || text->text() != Tr(HouseAdScreen::kRewardEarnedKey)) return true;
    }
    if (finger_.ready()) {
        if (eng::SceneObject* close = PressableNamed(HouseAdScreen::kCloseName)) finger_.TapUi(*close);
    }
    return true;
}

}  // namespace bot
