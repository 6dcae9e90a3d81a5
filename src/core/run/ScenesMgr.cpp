#include "core/run/ScenesMgr.h"

#include <algorithm>

#include "core/records/RecordsMgr.h"
#include "core/run/DataMgr.h"
#include "core/run/FadeInOut.h"
#include "core/run/PracticeMgr.h"
#include "core/run/TodayRun.h"
#include "core/save/JsonMgr.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/BackgroundWriter.h"

void ScenesMgr::Awake() { eng::DontDestroyOnLoad(&sceneObject()); }

void ScenesMgr::SetGameInit() {
    m_lSceneMix.clear();
    m_nMiniGameCount = 0;
    JsonMgr* json = JsonMgr::Instance();
    if (json == nullptr) return;
    const auto& bought = json->m_GameSetting.m_arrbGameBuy;
    const auto& table = eng::Engine::Current().scenes();
    for (int i = 0; i < static_cast<int>(bought.size()); ++i) {
        const bool wanted = m_lSessionGames.empty() ? bought[i] : std::ranges::count(m_lSessionGames, i) > 0;
        if (!wanted) continue;
        // A mini-game whose scene this build does not have never enters the shuffle.
        if (!table.Has(MiniGameSceneName(i))) {
            if (m_warnedMissing.insert(i).second) {
                eng::Log::Warning("Mini-game " + std::to_string(i) + " has no scene \"" + MiniGameSceneName(i) +
                                  "\"; it is left out of the rotation");
            }
            continue;
        }
        m_lSceneMix.push_back(i);
    }
}

void ScenesMgr::GameStart() {
    SetGameInit();
    if (TodayRun::Active()) {
        // The day's mini-games in the day's order, owned or not (those this build lacks are left out).
        const auto& table = eng::Engine::Current().scenes();
        m_lSceneMix.clear();
        for (int game : TodayRun::Games(TodayRun::Day())) {
            if (table.Has(MiniGameSceneName(game))) m_lSceneMix.push_back(game);
        }
        return;
    }
    ListMix(m_lSceneMix);
}

int ScenesMgr::SetMiniGameChange() {
    if (m_nMiniGameCount == static_cast<int>(m_lSceneMix.size())) {
        const bool hadLast = !m_lSceneMix.empty() && m_nMiniGameCount > 0;
        const int last = hadLast ? m_lSceneMix[m_nMiniGameCount - 1] : -1;
        GameStart();
        const int count = static_cast<int>(m_lSceneMix.size());
        if (hadLast && count >= 2 && m_lSceneMix[0] == last) {
            int j = eng::Random::Range(1, count);
            std::swap(m_lSceneMix[0], m_lSceneMix[j]);
        }
    }
    if (m_lSceneMix.empty()) return -1;
    return m_lSceneMix[m_nMiniGameCount++];
}

void ScenesMgr::MiniGameSceneChange() {
    SceneFadeOut();
    const int n = SetMiniGameChange();
    if (n < 0) {
        // Nothing playable: back to the menu rather than into a scene that does not exist.
        eng::Log::Error("No mini-game can be played; returning to the menu");
        StartFade("Main");
        return;
    }
    if (DataMgr* data = DataMgr::Instance()) data->m_nScene = n;
    StartFade(MiniGameSceneName(n));
}

void ScenesMgr::SceneChange(const std::string& scene) {
    SceneFadeOut();
    StartFade(scene);
}

void ScenesMgr::StartFade(const std::string& scene) {
    ++m_nTransitions;
    StartRoutine(SceneFade(scene));
}

void ScenesMgr::GameOver(bool bDie, int nGameScore) {
    if (m_bSceneChanging) return;
    m_bSceneChanging = true;
    if (m_onDeciding) m_onDeciding();
    if (s_outcomeDisplay != nullptr) s_outcomeDisplay(bDie);
    const int elapsedMs = RecordsMgr::CountedStageMs();
    // A practice try takes its own path: nothing of the run or the save record changes.
    if (PracticeMgr* practice = PracticeMgr::Instance(); practice != nullptr && practice->m_bActive) {
        practice->Outcome(bDie, nGameScore, elapsedMs);
        return;
    }
    if (DataMgr* data = DataMgr::Instance()) {
        data->SetDie(bDie, nGameScore);
        if (RecordsMgr* records = RecordsMgr::Instance()) {
            records->RunOutcome(data->m_nScene, !bDie, elapsedMs, data->m_nStage == 1);
        }
    }
    SceneChange("GameOver");
}

// Today's stages draw alike for everyone: the draws start from the stage's seed as it is built.
void ScenesMgr::SeedTodaysStage(const std::string& scene) {
    DataMgr* data = DataMgr::Instance();
    if (TodayRun::Active() && data != nullptr && scene == MiniGameSceneName(data->m_nScene)) {
        eng::Random::InitState(TodayRun::StageSeed(TodayRun::Day(), data->m_nStage));
    }
}

void ScenesMgr::GameReStart() {
    eng::Time::setTimeScale(1);
    m_bSceneChanging = true;
    if (DataMgr* data = DataMgr::Instance()) data->SetInit();
    TodayRun::Restarted();
    GameStart();
    MiniGameSceneChange();
}

void ScenesMgr::SceneFadeOut() {
    eng::SceneObject* fade = eng::Find("Fade");
    FadeInOut* fader = fade != nullptr ? fade->GetComponent<FadeInOut>() : nullptr;
    if (fader == nullptr) {
        eng::Log::Error("The scene \"" + eng::SceneManager::GetActiveScene().name() +
                        "\" has no active \"Fade\" object with a FadeInOut");
        m_gFadel = {};
        m_Fadel = {};
        return;
    }
    if (fade->transform().childCount() > 0) fade->transform().GetChild(0)->sceneObject().SetActive(true);
    m_bCovered = true;
    m_gFadel = fade;
    m_Fadel = fader;
}

eng::Routine ScenesMgr::SceneFade(std::string scene) {
    // The mini-games' art lies in a folder named after the scene (the others have none).
    eng::SceneManager::Prepare(scene, "Game/" + scene);
    if (FadeInOut* fader = m_Fadel.get()) fader->StartRoutine(fader->CoFadeIn(kCoverFadeSeconds));
    co_await eng::WaitSeconds{kCoverHoldSeconds};
    StartRoutine(LoadScene(std::move(scene)));
}

eng::Routine ScenesMgr::LoadScene(std::string scene) {
    co_await eng::NextFrame{};
    auto load = eng::SceneManager::LoadSceneAsync(scene);
    if (load == nullptr) {
        --m_nTransitions;
        // The name is not in the scene table (already logged): uncover the scene we are in.
        SceneFadeOut();
        if (FadeInOut* fader = m_Fadel.get())
            fader->StartRoutine(fader->CoFadeOut(kRevealFadeSeconds));
        else
            Revealed();
        co_return;
    }
    load->allowSceneActivation = false;
    while (!load->isDone) {
        co_await eng::NextFrame{};
        // What the next scene shows (a clear's coins, a new best) is on the disk before it
        // shows; the cover hides the wait (docs/reliability.md has the figures). Headless frames
        // are not real time: there the wait is made at once, so a seeded run plays the same
        // frames however fast the disk is.
        if (eng::Engine::Current().headless()) platform::BackgroundWriter::Flush();
        if (!platform::BackgroundWriter::Idle()) continue;
        SeedTodaysStage(scene);
        load->allowSceneActivation = true;
        SceneFadeOut();
        if (FadeInOut* fader = m_Fadel.get()) fader->StartRoutine(fader->CoFadeOut(kRevealFadeSeconds));
    }
    --m_nTransitions;
    // A scene without its fade cannot clear the guard itself; never leave the game deaf.
    if (!m_Fadel) Revealed();
}

void ScenesMgr::Revealed() {
    m_bCovered = false;
    m_bSceneChanging = false;
}
