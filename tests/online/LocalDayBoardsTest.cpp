// The local stand-in keeps no boards of the day: its scores file holds one line per board
// and would otherwise grow every day until it no longer reads.
#include <fstream>
#include <sstream>

#include "online/OnlineTest.h"
#include "platform/UtcDay.h"
#include "platform/gameservices/LocalGameServices.h"

namespace {

class LocalDayBoardsTest : public onlinetest::OnlineTest {};

TEST_F(LocalDayBoardsTest, TodaysResultIsNotPostedToTheLocalStandIn) {
    Start();
    Seconds(1);
    ASSERT_TRUE(log().Contains("로그인됨"));
    GameServiceMgr::Instance()->ReportToday(platform::UtcDay::Today(), 7, 2100);
    GameServiceMgr::Instance()->ReportScore(7, 2100);
    Seconds(0.5f);
    std::ifstream in(dataFolder().path() / platform::LocalGameServices::kScoresFileName);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "leaderboard_top_score 2100\nleaderboard_top_stage 7\n");
}

}  // namespace
