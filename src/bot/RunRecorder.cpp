#include "bot/RunRecorder.h"

#include "core/DataMgr.h"
#include "core/JsonMgr.h"
#include "core/ScenesMgr.h"
#include "ui/gameover/GameOverScene.h"

namespace bot {

RunRecorder& RunRecorder::Get() {
    eng::Engine& e = eng::Engine::Current();
    if (auto* r = e.GetSystem<RunRecorder>()) return *r;
    return *e.AddSystem<RunRecorder>();
}

void RunRecorder::SceneLoaded() {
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

bool RunRecorder::StageFinished() const {
    DataMgr* data = DataMgr::Instance();
    if (data == nullptr) return true;
    return data->m_nStage != pending_->stage || eng::Find(kGameOverPanelName) != nullptr;
}

void RunRecorder::LateFrame() {
    if (!pending_ || !StageFinished()) return;
    ++stages_;
    if (pending_->clear) ++clears_;
    StageResult done = *pending_;
    pending_.reset();
    if (listener_) listener_(done);
}

std::string RunRecorder::StageLine(const StageResult& r) {
    return "stage " + std::to_string(r.stage) + " " + r.scene + " " + (r.clear ? "clear" : "lose") + " " +
           std::to_string(r.reported);
}

std::string RunRecorder::RunLine() const {
    DataMgr* data = DataMgr::Instance();
    JsonMgr* json = JsonMgr::Instance();
    const int score = data != nullptr ? data->m_nScore : 0;
    const int coins = json != nullptr ? json->m_GameSetting.m_nUserData[0] : 0;
    return "run stages " + std::to_string(stages_) + " clears " + std::to_string(clears_) + " losses " +
           std::to_string(losses()) + " score " + std::to_string(score) + " coins " + std::to_string(coins);
}

}  // namespace bot
