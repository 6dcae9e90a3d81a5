#pragma once
// Sign-in and the two leaderboards (best score, best stage). Lives for the whole process and
// signs the player in shortly after start; the main menu's leaderboard button posts the
// stored bests through ReportScore, which then opens the leaderboard screen. A second
// manager destroys its own object.
//
// Access: GameServiceMgr::Instance() returns the live manager, or null when the game runs
// without one; callers check it.
#include <chrono>
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "platform/BuildSettings.h"
#include "platform/gameservices/GameServicesSdk.h"

class GameServiceMgr : public eng::Component {
public:
    static constexpr std::string_view leaderboard_top_score = build_settings::LEADERBOARD_TOP_SCORE;
    static constexpr std::string_view leaderboard_top_stage = build_settings::LEADERBOARD_TOP_STAGE;
    // Game time between the manager's creation and the start-up sign-in.
    static constexpr float kLoginDelaySeconds = 0.3f;

    static GameServiceMgr* Instance();

    // Posts score to the score board and stage to the stage board, then opens the
    // leaderboard screen; signs in first when needed (nothing happens if that fails).
    void ReportScore(int stage, int score);
    void ShowLeaderboardUI();
    eng::Routine Login();
    // The scored attempt of a day's run: its score and stage to that day's boards
    // ("<board>@<YYYY-MM-DD>"), without opening the screen. The remote services keep it until
    // the server has it, signed in or not. The local stand-in keeps the latest day's alone.
    void ReportToday(std::chrono::sys_days day, int stage, int score);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PostAndShow(int stage, int score);

    std::unique_ptr<platform::GameServicesSdk> m_sdk;
    static inline eng::Ref<GameServiceMgr> s_instance;
};
