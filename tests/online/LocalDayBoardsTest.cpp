// The local stand-in keeps the boards of the latest day alone: its scores file holds one line
// per board and would otherwise grow every day until it no longer reads.
#include <chrono>

#include "online/OnlineTest.h"
#include "platform/UtcDay.h"
#include "platform/gameservices/LocalGameServices.h"
#include "support/Files.h"

namespace {

using namespace std::chrono;

class LocalDayBoardsTest : public onlinetest::OnlineTest {
protected:
    ~LocalDayBoardsTest() override { platform::UtcDay::Fix(std::nullopt); }
    std::string Stored() {
        return testsupport::ReadFile(dataFolder().path() / platform::LocalGameServices::kScoresFileName);
    }
};

TEST_F(LocalDayBoardsTest, TodaysResultIsKeptUntilAnotherDaysReplacesIt) {
    const sys_days monday = 2027y / January / 4;
    platform::UtcDay::Fix(monday);
    Start();
    Seconds(1);
    ASSERT_TRUE(log().Contains("로그인됨"));
    GameServiceMgr::Instance()->ReportToday(monday, 7, 2100);
    GameServiceMgr::Instance()->ReportScore(7, 2100);
    Seconds(0.5f);
    EXPECT_EQ(Stored(),
              "leaderboard_top_score 2100\nleaderboard_top_score@2027-01-04 2100\nleaderboard_top_stage 7\n"
              "leaderboard_top_stage@2027-01-04 7\n");
    const sys_days tuesday = monday + days(1);
    platform::UtcDay::Fix(tuesday);
    GameServiceMgr::Instance()->ReportToday(tuesday, 3, 400);
    Seconds(0.5f);
    EXPECT_EQ(Stored(),
              "leaderboard_top_score 2100\nleaderboard_top_score@2027-01-05 400\nleaderboard_top_stage 7\n"
              "leaderboard_top_stage@2027-01-05 3\n");
}

}  // namespace
