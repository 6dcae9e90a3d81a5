/*
 * Reports finished stages and practice tries to one listener. A stage takes two steps: SceneLoaded
 * stores its result in pending_ when the game-over scene loads, and LateFrame hands it on once
 * StageFinished agrees. Practice tries bypass pending_ and are noticed by a change in the try
 * count. Both paths end in Report.
 */
#include "bot/RunRecorder.h"

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "ui/gameover/GameOverScene.h"

namespace bot {

RunRecorder& RunRecorder::Get() {
    eng::Engine& e = eng::Engine::Current();
    if (auto* r = e.GetSystem<RunRecorder>()) return *r;
    return *e.AddSystem<RunRecorder>();
}

void RunRecorder::SceneLoaded() {
    if (!practice_) practice_ = eng::Ref<PracticeMgr>(eng::FindObjectOfType<PracticeMgr>());
    if (eng::SceneManager::GetActiveScene().name() != kGameOverSceneName) return;
    DataMgr* data = DataMgr::Instance();
    if (data == nullptr) return;
    StageResult r;
    r.stage = data->m_nStage;
    r.scene = ScenesMgr::MiniGameSceneName(data->m_nScene);
    r.clear = !data->m_bDie;
    // A clear's base points are added to what the mini-game reported (DataMgr::SetDie).
    if (r.clear) r.reported = data->m_nAddScore - (data->TopRate() ? DataMgr::kTopBasePoints : DataMgr::kBasePoints);
    pending_ = r;
}

// Needs a value in pending_, which LateFrame checks first. Without a DataMgr the stage counts as
// finished, so its result is still reported.
bool RunRecorder::StageFinished() const {
    DataMgr* data = DataMgr::Instance();
    if (data == nullptr) return true;
    return data->m_nStage != pending_->stage || eng::Find(kGameOverPanelName) != nullptr;
}

void RunRecorder::LateFrame() {
    WatchPractice();
    if (!pending_ || !StageFinished()) return;
    StageResult done = *pending_;
    // Cleared before the listener runs, so one result cannot be reported twice.
    pending_.reset();
    Report(done);
}

void RunRecorder::WatchPractice() {
    const PracticeMgr* practice = practice_.get();
    if (practice == nullptr || practice->m_nTries == practiceTries_) return;
    // Stored even when it is 0: if one practice ends at 1 try and the next also reaches 1, the 0
    // between them lets the second be noticed.
    practiceTries_ = practice->m_nTries;
    if (practiceTries_ == 0) return;  // a new practice began
    const PracticeTry& t = practice->m_LastTry;
    // Filling in the band is what makes StageLine print this as a practice try.
    Report({t.number, practice->m_sScene, t.clear, t.score, t.band});
}

void RunRecorder::Report(const StageResult& r) {
    // The counters move before the listener is called, so a RunLine made inside it includes this
    // stage.
    ++stages_;
    if (r.clear) ++clears_;
    if (listener_) listener_(r);
}

std::string RunRecorder::StageLine(const StageResult& r) {
    const std::string outcome = std::string(r.clear ? "clear" : "lose") + " " + std::to_string(r.reported);
    if (r.practiceBand) {
        const int band = *r.practiceBand;
        // Bands count from 0 but print from 1, so band 0 shows as 1.
        const std::string bandText = band == PracticeMgr::kHardBand ? "hard" : std::to_string(band + 1);
        return "practice " + std::to_string(r.stage) + " " + r.scene + " band " + bandText + " " + outcome;
    }
    return "stage " + std::to_string(r.stage) + " " + r.scene + " " + outcome;
}

std::string RunRecorder::RunLine() const {
    DataMgr* data = DataMgr::Instance();
    JsonMgr* json = JsonMgr::Instance();
    // A manager that is absent gives 0, so the line can still be built.
    const int score = data != nullptr ? data->m_nScore : 0;
    const int coins = json != nullptr ? json->m_GameSetting.m_nUserData[0] : 0;
    return "run stages " + std::to_string(stages_) + " clears " + std::to_string(clears_) + " losses " +
           std::to_string(losses()) + " score " + std::to_string(score) + " coins " + std::to_string(coins);
}

}  // namespace bot
