#include "online/GameServiceMgr.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "online/SdkFactory.h"

GameServiceMgr* GameServiceMgr::Instance() { return s_instance.get(); }

void GameServiceMgr::Awake() {
    if (s_instance && s_instance.get() != this) {
        eng::Destroy(&sceneObject());
        return;
    }
    s_instance = this;
    eng::DontDestroyOnLoad(&sceneObject());
    m_sdk = CreateGameServicesSdk();
    m_sdk->SetDebugLogEnabled(true);
    m_sdk->Activate();
    StartRoutine(Login());
}

void GameServiceMgr::OnDestroy() {
    if (s_instance.get() == this) s_instance = {};
    m_sdk.reset();
}

eng::Routine GameServiceMgr::Login() {
    co_await eng::WaitSeconds{kLoginDelaySeconds};
    m_sdk->Authenticate([](bool success) {
        if (success) eng::Log::Info("로그인됨");
        else eng::Log::Warning("실패");
    });
}

void GameServiceMgr::ReportScore(int stage, int score) {
    if (m_sdk->IsAuthenticated()) {
        PostAndShow(stage, score);
        return;
    }
    m_sdk->Authenticate([this, stage, score](bool success) {
        if (success) PostAndShow(stage, score);
    });
}

void GameServiceMgr::PostAndShow(int stage, int score) {
    m_sdk->ReportScore(score, leaderboard_top_score, [](bool) {});
    m_sdk->ReportScore(stage, leaderboard_top_stage, [](bool) {});
    ShowLeaderboardUI();
}

void GameServiceMgr::ShowLeaderboardUI() { m_sdk->ShowLeaderboardUI(); }
