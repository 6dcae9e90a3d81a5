/*
 * Signs the player in and sends results to the game services through one SDK object, which the
 * surviving manager creates in Awake and drops in OnDestroy. Awake also starts the delayed
 * sign-in. ReportScore does not wait for that: it asks the SDK whether the player is signed in
 * and, if not, signs in itself before posting.
 */
#include "online/GameServiceMgr.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "online/SdkFactory.h"
#include "online/SoleInstance.h"
#include "platform/UtcDay.h"

GameServiceMgr* GameServiceMgr::Instance() { return s_instance.get(); }

void GameServiceMgr::Awake() {
    // A manager that loses the claim stops here, without an SDK and without starting a sign-in.
    if (!ClaimSoleInstance(s_instance, *this)) return;
    m_sdk = CreateGameServicesSdk();
    m_sdk->SetDebugLogEnabled(true);
    m_sdk->Activate();
    StartRoutine(Login());
}

void GameServiceMgr::OnDestroy() {
    ReleaseSoleInstance(s_instance, *this);
    m_sdk.reset();
}

eng::Routine GameServiceMgr::Login() {
    co_await eng::WaitSeconds{kLoginDelaySeconds};
    m_sdk->Authenticate([](bool success) {
        if (success)
            eng::Log::Info("로그인됨");
        else
            eng::Log::Warning("실패");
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
    // The result callbacks are empty, so the screen opens whether or not the posts succeed.
    m_sdk->ReportScore(score, leaderboard_top_score, [](bool) {});
    m_sdk->ReportScore(stage, leaderboard_top_stage, [](bool) {});
    ShowLeaderboardUI();
}

void GameServiceMgr::ShowLeaderboardUI() { m_sdk->ShowLeaderboardUI(); }

void GameServiceMgr::ReportToday(std::chrono::sys_days day, int stage, int score) {
    using platform::UtcDay;
    m_sdk->ReportScore(score, UtcDay::BoardOf(leaderboard_top_score, day), [](bool) {});
    m_sdk->ReportScore(stage, UtcDay::BoardOf(leaderboard_top_stage, day), [](bool) {});
}
