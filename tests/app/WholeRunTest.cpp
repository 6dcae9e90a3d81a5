// The program's session from the logo on, played by the autoplayer through injected input
// only: runs started from the menu, stages lost and cleared, full-screen ads closed, a
// continue bought with a rewarded ad, a restart, and the command line's session overrides.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/SaveProblemNotice.h"
#include "app/SceneTable.h"
#include "app/Session.h"
#include "bot/Autoplayer.h"
#include "bot/RunRecorder.h"
#include "core/MiniGameTable.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "core/save/JsonMgr.h"
#include "core/save/SaveCodec.h"
#include "engine/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "online/OnlineSettings.h"
#include "platform/BuildSettings.h"
#include "platform/Storage.h"
#include "support/GameTest.h"
#include "ui/settings/FirstRunCard.h"

using namespace eng;

namespace {

class WholeRunTest : public testsupport::GameTest {
protected:
    ~WholeRunTest() override { ConfigureOnline({}); }

    // Count-the-fruit only, autoplayed for the stages.
    static AppOptions Options(AutoplayMode mode, bool hard, long stages) {
        AppOptions o;
        o.autoplay = mode;
        o.only = 0;
        o.hard = hard;
        o.stages = stages;
        return o;
    }
    Session& Begin(AppOptions options) {
        session_ = std::make_unique<Session>(engine(), std::move(options),
                                             [this](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(session_->Prepare(), "");
        return *session_;
    }
    // Plays until the session is done or the game-time limit passes.
    void PlayUntilDone(float limitSeconds) {
        long frames = 0;
        while (!session_->Done(frames) && frames < static_cast<long>(limitSeconds * 60)) {
            Frames(1);
            ++frames;
            WatchCard();
        }
        session_->Finish();
    }
    GameSetting& save() { return JsonMgr::Instance()->m_GameSetting; }

    // Each first-run card seen (its scene, once per card), and whether anything of the stage
    // moved while one was up: game time, the stage timer.
    void WatchCard() {
        const FirstRunCard* card = FirstRunCard::Current();
        if (card == nullptr) {
            card_ = nullptr;
            return;
        }
        const Timer* timer = FindObjectOfType<Timer>();
        const float left = timer != nullptr ? timer->TimeLeft() : 0;
        if (card != card_) {
            cards.push_back(SceneManager::GetActiveScene().name());
            card_ = card;
        } else if (Time::time() != cardGameTime_ || left < cardTimeLeft_) {
            stageMovedUnderCard = true;
        }
        cardTimeLeft_ = left;
        cardGameTime_ = Time::time();
    }

    std::vector<std::string> lines;
    std::vector<std::string> cards;
    bool stageMovedUnderCard = false;

private:
    std::unique_ptr<Session> session_;
    const FirstRunCard* card_ = nullptr;
    float cardTimeLeft_ = 0;
    double cardGameTime_ = 0;
};

TEST_F(WholeRunTest, FromTheLogoThroughAContinueAndARestart) {
    Session& session = Begin(Options(AutoplayMode::Lose, false, 7));
    engine().GetSystem<bot::Autoplayer>()->SetTakeContinue(true);
    session.Start();
    PlayUntilDone(150);
    const std::vector<std::string> expected{
        "stage 1 Game0 lose 0", "stage 2 Game0 lose 0",
        "stage 3 Game0 lose 0",                          // the run ends: continue
        "stage 4 Game0 lose 0", "stage 5 Game0 lose 0",  // an interstitial follows
        "stage 6 Game0 lose 0",                          // no second continue: restart
        "stage 1 Game0 lose 0", "run stages 7 clears 0 losses 7 score 0 coins 1000"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(cards, std::vector<std::string>{"Game0"}) << "the first run's card, neither after the continue "
                                                           "nor in the restarted run";
    DataMgr& data = *DataMgr::Instance();
    EXPECT_FALSE(data.m_bReward) << "the restart gave the new run its continue back";
    EXPECT_EQ(data.m_nHeart, 2);
    JsonMgr::Instance()->Load();
    EXPECT_EQ(save().m_nUserData[1], 6) << "the best stage of the run with its continue, in the file";
    EXPECT_FALSE(data.m_bDifficulty);
}

TEST_F(WholeRunTest, HardAndOnlyShapeTheSessionButNotTheSave) {
    Session& session = Begin(Options(AutoplayMode::Win, true, 2));
    const GameSetting before;
    session.Start();
    PlayUntilDone(60);
    const std::vector<std::string> expected{
        "stage 1 Game0 clear 0", "stage 2 Game0 clear 0",
        "run stages 2 clears 2 losses 0 score " + std::to_string(DataMgr::Instance()->m_nScore) + " coins 1040"};
    EXPECT_EQ(lines, expected) << "hard clears pay the top rate";
    EXPECT_TRUE(DataMgr::Instance()->m_bDifficulty) << "the run was started with the hard button";
    EXPECT_EQ(save().m_arrbGameBuy, before.m_arrbGameBuy) << "--only buys nothing";
    EXPECT_EQ(save().m_nUserData[1], 0) << "hard stays locked in the save";
}

// With every mini-game owned, three passes of the shuffle play each one three times, never the
// same one twice in a row (across passes too), with one outcome a stage; the coins the run
// reports are the coins saved.
TEST_F(WholeRunTest, EveryOwnedMiniGamePlaysInTurn) {
    GameSetting owner;
    owner.AppendLevelEntries(GameSetting::kLevelEntryCount);
    owner.m_arrbGameBuy.fill(true);
    ASSERT_TRUE(platform::Storage::WriteAll(SavePath(), SaveCodec::Encode(owner, build_settings::SAVE_KEY)).ok());
    SceneManager table;
    RegisterScenes(table);
    int built = 0;
    for (int n = 0; n < kMiniGameCount; ++n) built += table.Has(ScenesMgr::MiniGameSceneName(n));
    AppOptions options;
    options.autoplay = AutoplayMode::Win;
    options.seed = 5;
    options.stages = 3 * built;
    // The ad network's load clock is real time: on a busy machine an interstitial can show at
    // another stage, which shifts the frames and so the stones and fruit every later stage
    // draws. Without ads the run is the same on every machine.
    options.adsOffline = true;
    Begin(options).Start();
    PlayUntilDone(60.0f * 3 * built);

    ASSERT_EQ(lines.size(), static_cast<size_t>(3 * built + 1));
    std::map<std::string, int> plays;
    std::string previous;
    for (int i = 0; i < 3 * built; ++i) {
        std::istringstream line(lines[i]);
        std::string word, scene, outcome;
        int stage = 0;
        line >> word >> stage >> scene >> outcome;
        EXPECT_EQ(stage, i + 1) << lines[i];
        EXPECT_EQ(outcome, "clear") << lines[i];
        EXPECT_NE(scene, previous) << "stage " << stage << " repeats the one before";
        previous = scene;
        ++plays[scene];
    }
    EXPECT_EQ(plays.size(), static_cast<size_t>(built));
    for (const auto& [scene, count] : plays) EXPECT_EQ(count, 3) << scene;
    std::map<std::string, int> cardsShown;
    for (const std::string& scene : cards) ++cardsShown[scene];
    EXPECT_EQ(cardsShown.size(), static_cast<size_t>(built)) << "every mini-game opens with its card";
    for (const auto& [scene, count] : cardsShown) EXPECT_EQ(count, 1) << scene << ": the card shows once a run";
    EXPECT_FALSE(stageMovedUnderCard) << "game time and the stage timer stand still under the card";
    EXPECT_EQ(DataMgr::Instance()->m_nHeart, DataMgr::kStartHearts);
    JsonMgr::Instance()->Load();
    EXPECT_TRUE(save().m_bTutorial[0]) << "the cards were seen: later runs skip them";
    EXPECT_NE(lines.back().find(" coins " + std::to_string(save().m_nUserData[0])), std::string::npos) << lines.back();
}

// No ad ever fills and signing in always fails: the game is played through two runs all the
// same, and the continue offer gives nothing without a watched ad.
TEST_F(WholeRunTest, WithoutAdsOrSignInTheGameIsFullyPlayableAndTheContinueHonest) {
    AppOptions options = Options(AutoplayMode::Lose, false, 6);
    options.adsFill = 0;
    options.signinFail = true;
    Session& session = Begin(options);
    engine().GetSystem<bot::Autoplayer>()->SetTakeContinue(true);
    LogCapture capture;
    session.Start();
    PlayUntilDone(150);
    const std::vector<std::string> expected{
        "stage 1 Game0 lose 0", "stage 2 Game0 lose 0",
        "stage 3 Game0 lose 0",  // continue offered, no ad
        "stage 1 Game0 lose 0", "stage 2 Game0 lose 0",
        "stage 3 Game0 lose 0", "run stages 6 clears 0 losses 6 score 0 coins 1000"};
    EXPECT_EQ(lines, expected) << "no continue was granted: each run ended after three stages";
    EXPECT_FALSE(DataMgr::Instance()->m_bReward);
    EXPECT_EQ(capture.CountExact("실패"), 1);
    EXPECT_FALSE(capture.Contains("Rewarded ad rewarded the user"));
    EXPECT_TRUE(capture.Contains("Rewarded ad failed to load an ad with error : "));
    EXPECT_EQ(session.Finish(), 0);
}

// Progress the game may not write: the game plays on, with one line on screen saying the
// progress is not saved, and the session ends with status 1 and the cause after the run line.
// Whichever of the player's files it is, and a data folder that cannot be used at all.
struct UnwritableCase {
    const char* name;
    const char* folderInTheWay;  // below the data folder; null: the data folder is a file
    const char* cause;           // a part of the cause printed
};

class UnsavedProgressTest : public WholeRunTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnsavedProgressTest, IsShownOnScreenWhileTheGamePlaysOn) {
    const UnwritableCase& c = GetParam();
    if (c.folderInTheWay != nullptr) {
        std::filesystem::create_directory(dataFolder().path() / c.folderInTheWay);
    } else {
        const std::filesystem::path file = dataFolder().path() / "not-a-folder";
        std::ofstream(file) << "a file where the folder belongs";
        platform::Storage::UseFolder(file);
    }
    LogCapture capture;
    Session& session = Begin(Options(AutoplayMode::Win, false, 2));
    session.Start();
    PlayUntilDone(60);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "stage 2 Game0 clear 0");
    EXPECT_EQ(lines[3].rfind("progress not saved: ", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find(c.cause), std::string::npos) << lines[3];
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "said once";
    SceneObject* notice = Find("SaveProblemText");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(notice->GetComponent<Text>()->text(), SaveProblemNotice::kText);
    EXPECT_EQ(session.Finish(), 1);
}

INSTANTIATE_TEST_SUITE_P(EachFile, UnsavedProgressTest,
                         ::testing::Values(UnwritableCase{"Save", "File.json", "File.json"},
                                           UnwritableCase{"Records", "Records.json", "Records.json"},
                                           UnwritableCase{"Settings", "Settings.json", "Settings.json"},
                                           UnwritableCase{"DataFolder", nullptr, "Save folder "}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene table without one of the mini-games (here every stage scene but Game9) refuses an
// --only or a --practice of it and takes one of those it has.
TEST_F(WholeRunTest, AnOnlyOfAMissingMiniGameIsRefused) {
    SceneManager scenes;
    for (int game = 0; game < kMiniGameCount; ++game) {
        if (game != 9) scenes.Register(ScenesMgr::MiniGameSceneName(game), [] {});
    }
    AppOptions options;
    options.only = 10;
    EXPECT_EQ(MissingMiniGame(options, scenes), "");
    options.only = 9;
    EXPECT_EQ(MissingMiniGame(options, scenes), "--only: this build has no mini-game Game9");
    options.only.reset();
    options.practice = 9;
    EXPECT_EQ(MissingMiniGame(options, scenes), "--practice: this build has no mini-game Game9");
}

}  // namespace
