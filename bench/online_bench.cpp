// The ranked leaderboard screen: the frame that builds it at its first opening with a full
// page (ten rows, the player's neighbours), a later opening of the built screen, and the
// account file's text.
#include "FrameBench.h"

#include "BenchGame.h"
#include "online/RankedBoardScreen.h"
#include "platform/gameservices/ServicesAccount.h"
#include "ui/menu/MainScene.h"

using namespace eng;

namespace {

// A page as the server sends one, answered at once.
class FullBoards : public platform::LeaderboardSource {
public:
    std::string PlayerName() const override { return "Brave Zubo 4821"; }
    std::vector<platform::RankedBoard> Boards() const override {
        return {{"score", "leaderboard.best_score", true},
                {"stage", "leaderboard.best_stage", true},
                {"score@today", "leaderboard.today", false}};
    }
    // Ignores the board id and the window, so whichever board is asked for shows the same page.
    // onPage runs before this returns, which puts the cost of handling the answer inside the
    // caller's timed Open.
    void ReadBoard(const std::string&, platform::BoardWindow,
                   std::function<void(platform::BoardPage)> onPage) override {
        platform::BoardPage page;
        // Scores fall as the rank rises, from 19999 at rank 1 to 19990 at rank 10, so the rows
        // agree with their order.
        for (int64_t rank = 1; rank <= 10; ++rank) page.top.push_back({rank, "Lucky Nubbi 0042", 20000 - rank, false});
        page.around = {{5119, "Calm Yorri 7781", 12902, false},
                       {5120, PlayerName(), 12840, true},
                       {5121, "Swift Zubo 0310", 12790, false}};
        // A copy of the middle neighbour, the row flagged true under PlayerName(). The index must
        // follow that row if the neighbours are reordered.
        page.own = page.around[1];
        page.players = 1000000;
        onPage(page);
    }
    void Rename(const std::string&, std::function<void(platform::RenameAnswer)>) override {}
};

struct Menu : framebench::BenchGame {
    Menu() : BenchGame(kMainSceneName, BuildMainScene) {
        engine.RunFrames(2);
        SceneManager::LoadScene(kMainSceneName);
        engine.RunFrames(2);
    }
};

void BM_RankedBoardFirstOpening(benchmark::State& state) {
    Menu menu;
    FullBoards source;
    // Each pass opens a newly constructed screen, so the building is paid every time. Destroying
    // it and running one more frame happen with the clock stopped, which keeps the teardown out of
    // the next opening's figure.
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<RankedBoardScreen>();
        state.ResumeTiming();
        screen->Open(source);
        menu.engine.RunFrames(1);
        state.PauseTiming();
        screen.reset();
        menu.engine.RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RankedBoardFirstOpening)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_RankedBoardOpenedAgain(benchmark::State& state) {
    Menu menu;
    FullBoards source;
    // Declared after the menu and the source, so it is destroyed before both.
    RankedBoardScreen screen;
    // The first opening and two frames run before the loop, so the timed openings reuse what this
    // one built.
    screen.Open(source);
    menu.engine.RunFrames(2);
    for (auto _ : state) {
        screen.Open(source);
        menu.engine.RunFrames(1);
    }
}
BENCHMARK(BM_RankedBoardOpenedAgain)->Unit(benchmark::kMicrosecond)->Iterations(40);

void BM_AccountFileText(benchmark::State& state) {
    platform::ServicesAccount account;
    account.server = "http://127.0.0.1:8080";
    account.id = "4821";
    account.token = "4821.hV0kS1m3r2yq6mQq2nUoS9cN1bYk8f0a7Zl0xTzq3Ww";
    account.name = "Brave Zubo 4821";
    account.KeepPending("leaderboard_top_score@2027-01-05", 2100);
    account.Acknowledge("leaderboard_top_score", 12840, 12840);
    // Times a full round trip, encoding and then decoding. The target is new each pass, so no
    // fields are left over from the previous decode.
    for (auto _ : state) {
        platform::ServicesAccount read;
        benchmark::DoNotOptimize(platform::AccountFile::Decode(platform::AccountFile::Encode(account), read));
    }
}
BENCHMARK(BM_AccountFileText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
