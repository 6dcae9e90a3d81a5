// The ranked screen's rows around the player: shown where the top does not already show the
// player, and never a neighbour twice (the top's last row above the player's).
#include "online/OnlineTest.h"
#include "online/RankedBoardScreen.h"

namespace {

// A board of eleven answering at once: the player eleventh, just under the top's last row.
class EleventhOfEleven : public platform::LeaderboardSource {
public:
    std::string PlayerName() const override { return "Me"; }
    std::vector<platform::RankedBoard> Boards() const override { return {{"score", "leaderboard.best_score", true}}; }
    void ReadBoard(const std::string&, platform::BoardWindow,
                   std::function<void(platform::BoardPage)> onPage) override {
        platform::BoardPage page;
        for (int64_t rank = 1; rank <= 10; ++rank) page.top.push_back({rank, "P" + std::to_string(rank), 100 - rank});
        page.around = {page.top.back(), {11, "Me", 50, true}};
        page.own = page.around.back();
        page.players = 11;
        onPage(page);
    }
    void Rename(const std::string&, std::function<void(platform::RenameAnswer)>) override {}
};

class RankedBoardScreenTest : public onlinetest::OnlineTest {};

TEST_F(RankedBoardScreenTest, TheNeighboursShowOnlyWhatTheTopDoesNot) {
    Start();
    EleventhOfEleven source;
    RankedBoardScreen screen;
    screen.Open(source);
    Frames(1);
    EXPECT_EQ(TextOf("LeaderboardTop9", "Name"), "P10");
    EXPECT_EQ(TextOf("LeaderboardNear0", "Name"), "Me");
    EXPECT_EQ(TextOf("LeaderboardNear0", "Rank"), "#11");
    EXPECT_FALSE(Shown("LeaderboardNear1")) << "P10 is in the top already";
    EXPECT_EQ(TextOf(RankedBoardScreen::kStatusName), "#11 of 11");
}

}  // namespace
