// The game on the real services server: minigames-services on a temporary SQLite database on
// a loopback port of the system's choosing, and the game's own remote SDK talking to it. Sign
// in, post and read back; two players (two account files) ranked against each other; the
// server stopped during a post and started again; today's board; a rename from the screen.
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "engine/TextInput.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "online/OnlineTest.h"
#include "online/RankedBoardScreen.h"
#include "platform/UtcDay.h"
#include "platform/gameservices/RemoteGameServices.h"
#include "platform/gameservices/ServicesAccount.h"
#include "server/ChildProcess.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kScoreBoard = "leaderboard_top_score";
constexpr const char* kStageBoard = "leaderboard_top_stage";

// The server on a database file of its own; started again on the same port when asked, as a
// restarted server is found where the game left it.
class Server {
public:
    // The body runs once all members are initialised, so the first Start sees port 0 and no
    // process.
    explicit Server(std::filesystem::path db) : db_(std::move(db)) { Start(); }
    ~Server() { Stop(); }
    void Start() {
        // The first start passes port 0 and lets the system choose. The number read back below
        // stays in port_, so a start after Stop asks for that same port and url() remains valid
        // for a game that already holds it.
        process_ = std::make_unique<servertest::ChildProcess>(std::vector<std::string>{
            MINIGAMES_SERVICES_BIN, "--db", "sqlite:" + db_.string(), "--listen", "127.0.0.1:" + std::to_string(port_),
            "--rate-address", "0", "--rate-player", "0"});
        // Start blocks until the server says it is listening, so a request made right after it
        // does not race the server's start. The throw ends the construction of the fixture if no
        // such line comes within 20 seconds.
        std::optional<std::string> line = process_->WaitForLine("listening on", 20s);
        if (!line) throw std::runtime_error("the services server did not start");
        const size_t colon = line->find(':', line->find("127.0.0.1"));
        port_ = std::stoi(line->substr(colon + 1));
    }
    // May be called twice: the reset leaves process_ null, so the destructor after a test's own
    // Stop returns at once. The database path and the port are kept for the next Start.
    void Stop() {
        if (!process_) return;
        process_->Signal(SIGTERM);
        process_->Wait(10s);
        process_.reset();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // A board's top as the server answers it to anyone.
    std::string Top(const std::string& board, const std::string& token) const {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(5);
        auto answer = client.Get(("/v1/boards/" + board + "/top?limit=10").c_str(),
                                 httplib::Headers{{"Authorization", "Bearer " + token}});
        // A failed request becomes a fixed text without a value in it, so a test looking for a
        // posted value fails with a plain mismatch instead of reading a null result.
        return answer ? answer->body : std::string("(no answer)");
    }

private:
    std::filesystem::path db_;
    int port_ = 0;
    std::unique_ptr<servertest::ChildProcess> process_;
};

// Each test gets a fixture of its own, and with it a fresh server on an empty database. Exact
// statuses such as "#1 of 1" depend on this: a player left over from another test would change the
// counts.
class ServicesEndToEndTest : public onlinetest::OnlineTest {
protected:
    ~ServicesEndToEndTest() override { UseServicesServer({}); }
    void StartGame() {
        // The address is set before Start, which creates the online services and so begins the
        // sign-in.
        UseServicesServer(server.url());
        Start();
        // Waits for either outcome, so a refused sign-in ends the wait at once instead of using up
        // the deadline. The next line then tells success from failure.
        ASSERT_TRUE(Until([this] { return log().Contains("로그인됨") || log().Contains("실패"); }));
        ASSERT_TRUE(log().Contains("로그인됨"));
    }
    // Frames until the condition holds, within a deadline of wall-clock time (the answers come
    // from another process).
    bool Until(const std::function<bool()>& done, std::chrono::seconds deadline = 15s) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        // The condition is tested before a frame is run, so one that already holds costs nothing,
        // and it is tested once more after the last frame before the deadline is looked at. The
        // short sleep leaves the server time to answer.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // With the screen closed TextOf gives "(not shown)", so this is simply false and can be polled
    // before the screen appears.
    bool StatusIs(const std::string& text) { return TextOf(RankedBoardScreen::kStatusName) == text; }
    // Reads the file again at each call, so it shows what the game has saved, not what it holds in
    // memory.
    platform::ServicesAccount StoredAccount() const {
        return platform::AccountFile::Load(dataFolder().path() / "Account.json").account;
    }
    // Another player on another device: the same SDK with an account file of its own.
    std::unique_ptr<platform::RemoteGameServices> OtherPlayer(const std::filesystem::path& accountFile) {
        platform::RemoteGameServicesSettings settings;
        settings.server = server.url();
        settings.accountFile = accountFile;
        settings.scoreBoard = kScoreBoard;
        settings.stageBoard = kStageBoard;
        auto sdk = std::make_unique<platform::RemoteGameServices>(settings, nullptr);
        bool signedIn = false;
        // The callback writes to a local variable, so the wait below must see the answer before
        // this function returns.
        sdk->Authenticate([&signedIn](bool ok) { signedIn = ok; });
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(Until([&signedIn] { return signedIn; }));
        return sdk;
    }

    // Declared before the server because members are destroyed in reverse: the server stops first,
    // and only then does the folder with its open database go.
    testsupport::TempFolder serverFolder;
    Server server{serverFolder.path() / "services.sqlite"};
};

TEST_F(ServicesEndToEndTest, SignInPostAndReadBackAndZeroesAreStillPosted) {
    StartGame();
    const platform::ServicesAccount account = StoredAccount();
    EXPECT_TRUE(account.signedUp()) << "the account is kept beside the save";
    EXPECT_EQ(account.server, server.url());

    GameServiceMgr::Instance()->ReportScore(0, 0);
    ASSERT_TRUE(Shown(RankedBoardScreen::kScreenName)) << "the screen opens at once";
    // The answer may already be in by this check, so both the loading text and the final status
    // are accepted.
    EXPECT_TRUE(StatusIs("Loading…") || StatusIs("#1 of 1"));
    ASSERT_TRUE(Until([this] { return StatusIs("#1 of 1"); })) << TextOf(RankedBoardScreen::kStatusName);
    EXPECT_EQ(TextOf("LeaderboardTop0", "Value"), "0") << "a best of 0 is posted too";
    EXPECT_EQ(TextOf("LeaderboardTop0", "Name"), account.name);

    TapObject(RankedBoardScreen::kCloseName);
    // The first number goes to the stage board and the second to the score board: 3400 shows as
    // "3,400" on the board that opens first, 12 after the tap on the other tab.
    GameServiceMgr::Instance()->ReportScore(12, 3400);
    ASSERT_TRUE(Until([this] { return TextOf("LeaderboardTop0", "Value") == "3,400"; }));
    TapObject("LeaderboardTab1");
    ASSERT_TRUE(Until([this] { return TextOf("LeaderboardTop0", "Value") == "12"; }))
        << "the stage board has the stage";
    EXPECT_TRUE(Until([this] { return StoredAccount().pending.empty(); })) << "every post acknowledged";
}

TEST_F(ServicesEndToEndTest, TwoPlayersSeeEachOtherWithTheirRanks) {
    StartGame();
    testsupport::TempFolder otherDevice;
    auto other = OtherPlayer(otherDevice.path() / "Account.json");
    bool posted = false;
    other->ReportScore(40, kStageBoard, nullptr);
    other->ReportScore(9000, kScoreBoard, [&posted](bool ok) { posted = ok; });
    // The other player's 9000 must be on the server before this game posts its 3400. Otherwise the
    // status could settle at "#1 of 1" and the wait for "#2 of 2" would depend on timing.
    ASSERT_TRUE(Until([&posted] { return posted; }));

    GameServiceMgr::Instance()->ReportScore(12, 3400);
    ASSERT_TRUE(Until([this] { return StatusIs("#2 of 2"); })) << TextOf(RankedBoardScreen::kStatusName);
    EXPECT_EQ(TextOf("LeaderboardTop0", "Name"), other->account().name);
    EXPECT_EQ(TextOf("LeaderboardTop0", "Value"), "9,000");
    EXPECT_EQ(TextOf("LeaderboardTop1", "Rank"), "#2");
    EXPECT_EQ(TextOf("LeaderboardTop1", "Name"), StoredAccount().name);
    EXPECT_FALSE(Shown("LeaderboardNear0")) << "the top ten already shows the player";
    TapObject("LeaderboardWindow1");
    ASSERT_TRUE(Until([this] { return StatusIs("#2 of 2"); })) << "this week's window too";
}

TEST_F(ServicesEndToEndTest, APostWhileTheServerIsDownIsKeptAndArrivesAfterItsRestart) {
    StartGame();
    server.Stop();
    GameServiceMgr::Instance()->ReportScore(30, 12000);
    ASSERT_TRUE(Until([this] { return StatusIs("Offline — your best: 12,000"); }))
        << TextOf(RankedBoardScreen::kStatusName);
    // at() throws when no post is waiting for the board, which fails the test just as a wrong
    // value does.
    EXPECT_EQ(StoredAccount().pending.at(kScoreBoard), 12000) << "kept with the account";
    EXPECT_FALSE(GameServiceMgr::Instance()->Instance() == nullptr);
    TapObject(RankedBoardScreen::kCloseName);

    // Same port and same database file: the address the game was given still leads to the server,
    // and the account made before the stop is still known there.
    server.Start();
    GameServiceMgr::Instance()->ReportScore(30, 12000);  // the tap signs in again, then posts
    ASSERT_TRUE(Until([this] { return StatusIs("#1 of 1"); })) << TextOf(RankedBoardScreen::kStatusName);
    EXPECT_TRUE(Until([this] { return StoredAccount().pending.empty(); }));
    // Asks the server directly, since the screen's status alone does not show which value was
    // stored.
    EXPECT_NE(server.Top(kScoreBoard, StoredAccount().token).find("\"value\":12000"), std::string::npos);
}

TEST_F(ServicesEndToEndTest, TodaysResultGoesToTheBoardsOfTheDay) {
    StartGame();
    // Read once and used for both the report and the board's name, so the two agree even if
    // midnight passes during the test.
    const auto today = platform::UtcDay::Today();
    GameServiceMgr::Instance()->ReportToday(today, 7, 2100);
    const std::string board = platform::UtcDay::BoardOf(kScoreBoard, today);
    ASSERT_TRUE(Until([this] { return StoredAccount().pending.empty(); }));
    EXPECT_NE(server.Top(board, StoredAccount().token).find("\"value\":2100"), std::string::npos);
    EXPECT_EQ(server.Top(kScoreBoard, StoredAccount().token).find("\"value\":2100"), std::string::npos)
        << "the all-time board is only posted by the leaderboard button";

    // Opens the screen to look at the day's board, but also posts 2100 to the all-time board. It
    // therefore has to come after the check that the value is absent there.
    GameServiceMgr::Instance()->ReportScore(7, 2100);
    ASSERT_TRUE(Until([this] { return StatusIs("#1 of 1"); }));
    TapObject("LeaderboardTab2");
    ASSERT_TRUE(Until([this] { return TextOf("LeaderboardTop0", "Value") == "2,100"; }));
    EXPECT_FALSE(Shown("LeaderboardWindow1")) << "a day's board has no week";
}

TEST_F(ServicesEndToEndTest, ARenameFromTheScreenAndARefusalInWords) {
    StartGame();
    GameServiceMgr::Instance()->ReportScore(1, 100);
    ASSERT_TRUE(Until([this] { return StatusIs("#1 of 1"); }));
    // Where a tap raises a phone's keyboard before the game sees it: the rename button, then
    // the open field; never another button.
    auto opens = [](const char* name) { return eng::TextInput::OpensAt(scenekit::ScreenCenter(*eng::Find(name))); };
    EXPECT_TRUE(opens("LeaderboardRename"));
    EXPECT_FALSE(opens("LeaderboardTab1"));
    EXPECT_FALSE(opens(RankedBoardScreen::kCloseName));
    TapObject("LeaderboardRename");
    ASSERT_TRUE(Shown("LeaderboardNamePanel"));
    EXPECT_TRUE(opens("NameField"));
    EXPECT_FALSE(opens("NameSave"));
    // Twenty is more than the 16 characters the field can hold, so whatever name it opened with is
    // gone before the new one is typed.
    for (int i = 0; i < 20; ++i) eng::TextInput::InjectBackspace();
    eng::TextInput::InjectText("하늘 Runner");
    Frames(1);
    TapObject("NameSave");
    ASSERT_TRUE(Until([this] { return !Shown("LeaderboardNamePanel"); }));
    EXPECT_EQ(StoredAccount().name, "하늘 Runner");
    ASSERT_TRUE(Until([this] { return TextOf("LeaderboardTop0", "Name") == "하늘 Runner"; }));

    TapObject("LeaderboardRename");
    eng::TextInput::InjectText("\u200b");  // a zero-width space: the server refuses it
    Frames(1);
    TapObject("NameSave");
    // Any text but the saving one ends the wait, so a different refusal shows up in the comparison
    // below and not as a timeout.
    ASSERT_TRUE(Until([this] { return TextOf("NameMessage") != "Saving…"; }));
    EXPECT_EQ(TextOf("NameMessage"), "Only letters, digits, single spaces and - _ . ' ! ?");
    EXPECT_EQ(StoredAccount().name, "하늘 Runner");
    TapObject(RankedBoardScreen::kCloseName);
    EXPECT_FALSE(Shown("LeaderboardNamePanel")) << "the close button (and Esc) close the rename first";
    EXPECT_TRUE(Shown(RankedBoardScreen::kScreenName));
    TapObject(RankedBoardScreen::kCloseName);
    EXPECT_FALSE(Shown(RankedBoardScreen::kScreenName));
}

TEST_F(ServicesEndToEndTest, AnAccountOfAnotherServerIsKeptAsideAndItsWaitingPostsGoToTheNewOne) {
    platform::ServicesAccount elsewhere;
    // Differs from the address of this test's server, which is what makes the stored account a
    // foreign one.
    elsewhere.server = "http://127.0.0.1:1";
    elsewhere.id = "77";
    elsewhere.token = "77.secret";
    elsewhere.name = "Far Away";
    elsewhere.KeepPending(kStageBoard, 9);
    // Saved before StartGame, because the account has to be on disk when the services start and
    // load it.
    platform::AccountFile::Save(dataFolder().path() / "Account.json", elsewhere);
    StartGame();
    EXPECT_NE(StoredAccount().id, "77");
    // Compares the whole account, its waiting post included: moving the 9 to the new account must
    // not alter the copy set aside.
    EXPECT_EQ(platform::AccountFile::Load(dataFolder().path() / "Account.json.other-server").account, elsewhere);
    ASSERT_TRUE(Until([this] { return StoredAccount().pending.empty(); })) << "the device's best went to this server";
    EXPECT_NE(server.Top(kStageBoard, StoredAccount().token).find("\"value\":9"), std::string::npos);
}

}  // namespace
