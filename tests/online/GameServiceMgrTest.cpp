// Sign-in and the leaderboards over the local game services: the start-up sign-in, the
// leaderboard button's report-and-show, the screen of this device's records, and the local
// boards kept in their own file.

#include <fstream>

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "online/OnlineTest.h"
#include "online/RankedBoardScreen.h"
#include "platform/UtcDay.h"
#include "platform/gameservices/LocalGameServices.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using namespace eng;

namespace {

constexpr float kSignedInSeconds = 1.0f;  // the 0.3 s wait and the sign-in itself

// The tests report through the GameServiceMgr singleton and read the result from the leaderboard
// screen, mostly with Best. Sign-in shows in the log: "로그인됨" means signed in and "실패" means
// failed.
class GameServiceMgrTest : public onlinetest::OnlineTest {
protected:
    GameServiceMgr& services() { return *GameServiceMgr::Instance(); }
    // The player's value on a tab of the open screen (0 best score, 1 best stage, 2 today's).
    std::string Best(int tab) {
        const std::string name = "LeaderboardTab" + std::to_string(tab);
        SceneObject* button = Find(name);
        // A marker text makes a missing tab fail as a readable mismatch instead of a null
        // dereference.
        if (button == nullptr) return "(no tab)";
        // A tab whose button takes no press is left alone and its page is read as it stands.
        if (button->GetComponent<Button>()->interactable()) TapObject(name);
        Frames(2);  // the page comes from a frame
        // Row 0 is the player's own, as the local boards hold no one else. On an empty board the
        // row is hidden and the result is "(not shown)".
        return TextOf(std::string(RankedBoardScreen::kTopRowName) + "0", "Value");
    }
};

TEST_F(GameServiceMgrTest, SignsInThreeTenthsOfASecondOfGameTimeAfterStart) {
    Start();
    // Game time is stopped right after Start, so two seconds, well over the 0.3 s wait, must pass
    // without a sign-in.
    Time::setTimeScale(0);
    Seconds(2);
    EXPECT_FALSE(log().Contains("로그인됨")) << "the wait is game time";
    Time::setTimeScale(1);
    Seconds(kSignedInSeconds);
    EXPECT_EQ(log().CountExact("로그인됨"), 1);
    EXPECT_FALSE(log().Contains("실패"));
}

TEST_F(GameServiceMgrTest, AFailedSignInIsLoggedAndTheGameGoesOn) {
    Start({1.0f, false, true});
    Seconds(kSignedInSeconds);
    EXPECT_EQ(log().CountExact("실패"), 1);
    EXPECT_FALSE(log().Contains("로그인됨"));
    ScenesMgr::Instance()->SceneChange("Main");
    Seconds(2);
    EXPECT_EQ(ActiveScene(), "Main");

    // Reporting while signed out tries to sign in again. The wait lets that attempt fail too, and
    // the count of "실패" must stay at 1.
    services().ReportScore(12, 3400);
    Seconds(kSignedInSeconds);
    EXPECT_FALSE(Shown(RankedBoardScreen::kScreenName)) << "nothing opens without a sign-in";
    EXPECT_EQ(log().CountExact("실패"), 1) << "the button's retry fails silently";
    // A refused score must not reach the disk either, so the scores file has not even been
    // created.
    EXPECT_FALSE(std::filesystem::exists(dataFolder().path() / platform::LocalGameServices::kScoresFileName));
}

TEST_F(GameServiceMgrTest, ReportPostsTheScoreToTheScoreBoardAndTheStageToTheStageBoardThenOpensTheScreen) {
    Start();
    Seconds(kSignedInSeconds);
    // The stage comes first and the score second, so 12 belongs on tab 1 and 3400 on tab 0, where
    // it is shown with a thousands separator.
    services().ReportScore(12, 3400);
    ASSERT_TRUE(Shown(RankedBoardScreen::kScreenName)) << "the screen opens at once";
    EXPECT_EQ(Best(0), "3,400");
    EXPECT_EQ(Best(1), "12");

    TapObject(RankedBoardScreen::kCloseName);
    EXPECT_FALSE(Shown(RankedBoardScreen::kScreenName));
    // Each value is judged against its own board: 5000 beats 3400 and replaces it, while stage 9
    // is below 12 and changes nothing.
    services().ReportScore(9, 5000);
    EXPECT_EQ(Best(0), "5,000");
    EXPECT_EQ(Best(1), "12") << "a board keeps the best it was sent";
}

// Without a server the screen is the shared boards' one over this device's records: the
// three boards' tabs, the player's own row ranked first, today's board from today's scored
// run, a plain line on a board with nothing, and neither weeks nor a rename.
TEST_F(GameServiceMgrTest, TheLocalScreenShowsThisDevicesRecordsOnEveryTab) {
    Start();
    Seconds(kSignedInSeconds);
    services().ReportScore(12, 3400);
    ASSERT_TRUE(Shown(RankedBoardScreen::kScreenName));
    Frames(2);
    EXPECT_EQ(TextOf("LeaderboardTop0", "Rank"), "#1");
    EXPECT_EQ(TextOf("LeaderboardTop0", "Name"), "Player");
    EXPECT_EQ(TextOf("LeaderboardTop0", "Value"), "3,400");
    EXPECT_FALSE(Shown("LeaderboardTop1"));
    EXPECT_EQ(TextOf(RankedBoardScreen::kStatusName), "Your records on this device");
    for (const char* absent : {"LeaderboardWindow0", "LeaderboardWindow1", "LeaderboardRename"})
        EXPECT_FALSE(Shown(absent)) << absent;
    EXPECT_EQ(Best(2), "(not shown)") << "today's board before today's run";
    // Reads the tab that Best(2) has just opened, so it has to follow that call.
    EXPECT_EQ(TextOf(RankedBoardScreen::kStatusName), "Nothing here yet — play a run to get on the board");

    TapObject(RankedBoardScreen::kCloseName);
    // Today's result is sent before ReportScore opens the screen, so the page read afterwards
    // already has the 900. Today's stage 5 does not lower the best stage of 12.
    services().ReportToday(platform::UtcDay::Today(), 5, 900);
    services().ReportScore(12, 3400);
    EXPECT_EQ(Best(2), "900");
    EXPECT_EQ(Best(1), "12");
}

TEST_F(GameServiceMgrTest, ATapBeforeTheStartUpSignInSignsInFirstAndPostsZeroes) {
    Start();
    // The call is held until its own sign-in succeeds, then posts and opens the screen. A zero
    // counts as a record: the rows read "0" and not "(not shown)".
    services().ReportScore(0, 0);
    EXPECT_FALSE(Shown(RankedBoardScreen::kScreenName));
    Seconds(kSignedInSeconds);
    ASSERT_TRUE(Shown(RankedBoardScreen::kScreenName));
    EXPECT_EQ(Best(0), "0");
    EXPECT_EQ(Best(1), "0");
}

TEST_F(GameServiceMgrTest, TheLeaderboardScreenSwallowsTapsAndOutlivesSceneChanges) {
    Start();
    Seconds(kSignedInSeconds);
    services().ReportScore(3, 100);
    ScenesMgr::Instance()->SceneChange("Main");
    Seconds(2);
    ASSERT_EQ(ActiveScene(), "Main");
    ASSERT_TRUE(Shown(RankedBoardScreen::kScreenName));
    Graphic* hit = EventSystem::Raycast(scenekit::ScreenCenter(*Find("Canvas")));
    ASSERT_NE(hit, nullptr);
    // The raycast may hit something deep inside the overlay, so the parents are climbed to the
    // root, whose name tells which canvas took the tap.
    Transform* root = &hit->transform();
    while (root->parent() != nullptr) root = root->parent();
    EXPECT_EQ(root->sceneObject().name(), "LeaderboardCanvas") << "the menu beneath takes no taps";
}

// The local service's own file of best scores.
class LocalGameServicesTest : public testsupport::EngineTest {
protected:
    // Each call builds a new service on the same file, so calling it again within a test stands
    // for restarting the game.
    std::unique_ptr<platform::LocalGameServices> Make() {
        platform::LocalGameServicesSettings settings;
        settings.boards = {{"score", "Best score"}, {"stage", "Best stage"}};
        settings.scoresFile = file;
        return std::make_unique<platform::LocalGameServices>(settings, std::make_unique<RankedBoardScreen>());
    }
    // The callback writes to a local, so the wait must outlast the sign-in. A failed ASSERT_TRUE
    // ends only this helper, and the calling test carries on.
    void SignIn(platform::GameServicesSdk& sdk) {
        bool done = false;
        sdk.Authenticate([&done](bool ok) { done = ok; });
        Seconds(kSignedInSeconds);
        ASSERT_TRUE(done);
    }
    // Declared before file, whose initialiser uses it: members are initialised in order of
    // declaration.
    testsupport::TempFolder folder;
    std::filesystem::path file = folder.path() / "Leaderboards.txt";
    // A page of a board as the screen gets it.
    platform::BoardPage Page(platform::LocalGameServices& sdk, const std::string& board) {
        platform::BoardPage page;
        // If no page arrives within the frame, the caller gets a refused, empty page.
        page.status = platform::BoardPage::Status::Refused;
        sdk.ReadBoard(board, platform::BoardWindow::AllTime, [&page](platform::BoardPage read) { page = read; });
        Frames(1);
        return page;
    }
};

TEST_F(LocalGameServicesTest, BestScoresSurviveARestart) {
    {
        // The inner scope destroys the first service before the second one opens the file, so the
        // scores below can only have come from disk.
        auto sdk = Make();
        SignIn(*sdk);
        sdk->ReportScore(700, "score", nullptr);
        sdk->ReportScore(300, "score", nullptr);
    }
    auto sdk = Make();
    // Best answers before sign-in, straight from the file. The 300 sent after 700 left no trace,
    // and a board never reported to gives nullopt, not 0.
    EXPECT_EQ(sdk->Best("score"), 700);
    EXPECT_EQ(sdk->Best("stage"), std::nullopt);
    SignIn(*sdk);
    const platform::BoardPage score = Page(*sdk, "score");
    ASSERT_EQ(score.top.size(), 1u);
    EXPECT_TRUE(score.deviceOnly);
    EXPECT_EQ(score.top[0].value, 700);
    EXPECT_TRUE(score.top[0].own);
    EXPECT_EQ(score.own->rank, 1);
    const platform::BoardPage stage = Page(*sdk, "stage");
    EXPECT_TRUE(stage.top.empty());
    EXPECT_FALSE(stage.own.has_value());
    // The first service started with no file at all, and that is not worth a warning.
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

// The file is read like the save: what reads is used, lines that do not are said once and the
// file is kept aside before the next score replaces it.
TEST_F(LocalGameServicesTest, AFileWithUnreadableLinesIsReadForTheRestAndKeptAside) {
    const std::string text =
        "\xEF\xBB\xBFscore 700\r\ngarbage line\nstage\nstage -4\nstage 12x\nstage 99999999999999999999\n"
        "score 900\nstage 40\n";
    // Binary mode keeps the line endings exactly as written, for the byte comparison below. The
    // temporary stream closes at the end of the statement, so the text is on disk before the
    // service reads it.
    std::ofstream(file, std::ios::binary) << text;
    auto sdk = Make();
    EXPECT_EQ(sdk->Best("score"), 900) << "the best of its lines";
    EXPECT_EQ(sdk->Best("stage"), 40);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log().Contains("5 lines not read (the first is line 2)"));
    EXPECT_EQ(testsupport::ReadFile(file.string() + ".unreadable"), text);
    SignIn(*sdk);
    sdk->ReportScore(950, "score", nullptr);
    // The rewritten file holds one line per board. Stage 40 is carried over although only the
    // score was reported, and the unread lines live on only in the copy.
    EXPECT_EQ(testsupport::ReadFile(file), "score 950\nstage 40\n");
}

TEST_F(LocalGameServicesTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A directory under the file's name makes reading fail while something is still there, unlike
    // a missing file, which is a normal first start.
    std::filesystem::create_directory(file);
    auto sdk = Make();
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    SignIn(*sdk);
    sdk->ReportScore(950, "score", nullptr);
    EXPECT_EQ(sdk->Best("score"), 950) << "kept for the session";
    EXPECT_TRUE(std::filesystem::is_directory(file));
    // Still the one warning from start-up: the report that could not be saved adds no second one.
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
}

TEST_F(LocalGameServicesTest, SignedOutReportsAreRefusedAndNoScreenOpens) {
    auto sdk = Make();
    // The optional separates a callback that never came from one that reported false: an empty
    // optional does not equal false.
    std::optional<bool> accepted;
    sdk->ReportScore(50, "score", [&accepted](bool ok) { accepted = ok; });
    sdk->ShowLeaderboardUI();
    Seconds(0.5f);
    EXPECT_EQ(accepted, false);
    // Stronger than being hidden: the screen has not been built at all.
    EXPECT_EQ(Find(RankedBoardScreen::kScreenName), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
