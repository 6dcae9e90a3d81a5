/*
 * Runs the practice loop: Begin or BeginToy fixes the choice and loads the scene, Outcome records
 * a try and hands it to the scene's view, and Again, Harder or Back decides what follows. Scene
 * loads go through Leave, which refuses while another change runs.
 */
#include "core/run/PracticeMgr.h"

#include "core/records/RecordsMgr.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "engine/Time.h"

void PracticeMgr::Awake() { eng::DontDestroyOnLoad(&sceneObject()); }

void PracticeMgr::Begin(int game, int band, bool hardOpen) {
    m_nGame = game;
    m_nBand = band;
    m_bHardOpen = hardOpen;
    m_sScene = ScenesMgr::MiniGameSceneName(game);
    m_nTries = 0;
    m_bActive = true;
    LoadTry();
}

void PracticeMgr::BeginToy(const std::string& scene) {
    m_nGame = kToyGame;
    m_nBand = 0;
    m_bHardOpen = false;
    m_sScene = scene;
    m_nTries = 0;
    m_bActive = true;
    LoadTry();
}

bool PracticeMgr::CanGoHarder() const {
    // Bands 0 to 2 can always go up, 3 only when hard is open, and 4, which is hard, never.
    return !toy() && (m_nBand < kHardBand - 1 || (m_nBand == kHardBand - 1 && m_bHardOpen));
}

void PracticeMgr::Again() { LoadTry(); }

void PracticeMgr::Harder() {
    if (!CanGoHarder()) return;
    ScenesMgr* scenes = ScenesMgr::Instance();
    // Checked before the band is raised: Leave would refuse the load, but m_nBand would already
    // have moved.
    if (scenes == nullptr || scenes->TransitionRunning()) return;
    ++m_nBand;
    LoadTry();
}

void PracticeMgr::Back() {
    if (!Leave("Main")) return;
    m_bActive = false;
    m_bGridOnMenu = true;
}

// The mini-games read their settings from the run state: the band's stage and difficulty.
void PracticeMgr::LoadTry() {
    DataMgr* data = DataMgr::Instance();
    if (data == nullptr) return;
    if (!toy()) {
        data->m_nScene = m_nGame;
        data->m_bDifficulty = m_nBand == kHardBand;
        // Hard has no entry in kBandStages, so it takes stage 1 and relies on the difficulty flag.
        data->m_nStage = data->m_bDifficulty ? 1 : kBandStages[static_cast<size_t>(m_nBand)];
    }
    Leave(m_sScene);
}

bool PracticeMgr::Leave(const std::string& scene) {
    ScenesMgr* scenes = ScenesMgr::Instance();
    if (scenes == nullptr || scenes->TransitionRunning()) return false;
    // The fade runs on game time, so a time scale of 0 would stall the change.
    eng::Time::setTimeScale(1);
    scenes->m_bSceneChanging = true;
    scenes->SceneChange(scene);
    return true;
}

void PracticeMgr::Outcome(bool bDie, int nGameScore, int elapsedMs) {
    m_LastTry = PracticeTry{++m_nTries, m_nGame, m_nBand, !bDie, nGameScore, elapsedMs};
    if (!toy()) {
        if (RecordsMgr* records = RecordsMgr::Instance()) records->PracticeOutcome(m_nGame, !bDie, elapsedMs);
    }
    if (auto* view = eng::FindObjectOfType<PracticeResultView>()) {
        view->ShowResult(m_LastTry);
        return;
    }
    LoadTry();  // a scene without a view: the loop goes on
}
