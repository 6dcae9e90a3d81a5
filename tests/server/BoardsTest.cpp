// Reports and reads of the boards, their windows and their days, against both databases.
#include "ApiHarness.h"

namespace servertest {
namespace {

using BoardsTest = ApiTest;
using nlohmann::json;

std::vector<int64_t> Values(const json& entries) {
    std::vector<int64_t> out;
    for (const json& e : entries) out.push_back(e.at("value"));
    return out;
}

// The clock moves between reports because the time at which a value was reached decides ties; two
// reports at the same instant would leave the order open.
TEST_P(BoardsTest, AReportKeepsThePlayersBestAndATieGoesToWhoReachedItFirst) {
    const Account a = SignUp(), b = SignUp(), c = SignUp();
    Answer first = Report(a, kScore, 800, 2);
    ASSERT_EQ(first.status, 200) << first.body.dump();
    // Comparing the whole object also catches a field that is added or lost.
    EXPECT_EQ(first.body, (json{{"board", kScore}, {"best", 800}, {"week_best", 800}, {"improved", true}}));
    now_ += 1000;
    Answer lower = Report(a, kScore, 300, 2);
    // The reply gives the best value held, not the one just sent.
    EXPECT_EQ(lower.body.at("best"), 800);
    EXPECT_EQ(lower.body.at("improved"), false);

    now_ += 1000;
    Report(b, kScore, 900, 2);  // b reaches 900 before a does
    now_ += 1000;
    Report(c, kScore, 900, 2);
    now_ += 1000;
    // It is an improvement for a, from 800 to 900, but a is now the last of the three to reach
    // 900.
    EXPECT_EQ(Report(a, kScore, 900, 2).body.at("improved"), true);
    now_ += 1000;
    EXPECT_EQ(Report(b, kScore, 900, 2).body.at("improved"), false);  // an equal value keeps b's earlier time

    Answer top = Call("GET", "/v1/boards/leaderboard_top_score/top?limit=10", "", a.token);
    ASSERT_EQ(top.status, 200);
    EXPECT_EQ(top.body.at("players"), 3);
    EXPECT_EQ(top.body.at("window"), "all");
    // The all-time window has no start, so the field is present but null.
    EXPECT_TRUE(top.body.at("since").is_null());
    std::vector<int64_t> order;
    for (const json& e : top.body.at("entries")) order.push_back(e.at("player_id"));
    // The sign-up order was a, b, c, so this result can only come from the times at which 900 was
    // reached.
    EXPECT_EQ(order, (std::vector<int64_t>{b.id, c.id, a.id}));
    EXPECT_EQ(top.body.at("entries")[0], (json{{"rank", 1}, {"player_id", b.id}, {"name", b.name}, {"value", 900}}));

    // The stage board is another board: nothing reported there yet.
    EXPECT_EQ(Players(kStage), 0);
    EXPECT_EQ(Report(a, kStage, 31, 0).body.at("best"), 31);
    EXPECT_EQ(Players(kStage), 1);
}

TEST_P(BoardsTest, TopNAndMyRankWithNeighboursReadTheSameOrder) {
    std::vector<Account> players;
    for (int i = 0; i < 30; ++i) {
        players.push_back(SignUp());
        now_ += 10;
        // 7 and 30 share no factor, so (i * 7) % 30 takes each value from 0 to 29 once. Player 17
        // gets 119 % 30 = 29 and leads with 129; player 0 holds 100 and comes last.
        ASSERT_EQ(Report(players.back(), kStage, 100 + (i * 7) % 30, 0).status, 200);  // 30 distinct values
    }
    Answer top = Call("GET", "/v1/boards/leaderboard_top_stage/top?limit=5", "", players[0].token);
    EXPECT_EQ(Values(top.body.at("entries")), (std::vector<int64_t>{129, 128, 127, 126, 125}));
    EXPECT_EQ(top.body.at("players"), 30);

    // Player 3 holds 121: rank 9, with two above and two below.
    Answer me = Call("GET", "/v1/boards/leaderboard_top_stage/me?around=2", "", players[3].token);
    ASSERT_EQ(me.status, 200) << me.body.dump();
    // The values run without gaps from 129 down, so 121 has eight above it: 129 - 121 + 1 = 9.
    EXPECT_EQ(me.body.at("me").at("rank"), 9);
    EXPECT_EQ(me.body.at("me").at("value"), 121);
    EXPECT_EQ(Values(me.body.at("entries")), (std::vector<int64_t>{123, 122, 121, 120, 119}));
    std::vector<int64_t> ranks;
    for (const json& e : me.body.at("entries")) ranks.push_back(e.at("rank"));
    EXPECT_EQ(ranks, (std::vector<int64_t>{7, 8, 9, 10, 11}));

    // At the ends the neighbours run out; around=0 gives the caller alone.
    Answer best = Call("GET", "/v1/boards/leaderboard_top_stage/me?around=3", "", players[17].token);
    EXPECT_EQ(best.body.at("me").at("rank"), 1);
    // Nobody stands above rank 1, and the list is not filled up from below: it holds the caller
    // and three neighbours, not seven entries.
    EXPECT_EQ(Values(best.body.at("entries")), (std::vector<int64_t>{129, 128, 127, 126}));
    Answer alone = Call("GET", "/v1/boards/leaderboard_top_stage/me?around=0", "", players[0].token);
    EXPECT_EQ(alone.body.at("entries").size(), 1u);
    EXPECT_EQ(alone.body.at("me").at("rank"), 30);

    const Account newcomer = SignUp();
    // A player without a report is no error: the call succeeds with a null "me", no entries and
    // the usual player count.
    Answer none = Call("GET", "/v1/boards/leaderboard_top_stage/me", "", newcomer.token);
    EXPECT_EQ(none.status, 200);
    EXPECT_TRUE(none.body.at("me").is_null());
    EXPECT_TRUE(none.body.at("entries").empty());
    EXPECT_EQ(none.body.at("players"), 30);

    // Well-formed numbers outside the allowed range give 422, including one too large for 64 bits.
    // The next loop holds texts that are not numbers, or an unknown window, which give 400.
    for (const char* q : {"top?limit=0", "top?limit=101", "me?around=51", "top?limit=99999999999999999999"})
        EXPECT_EQ(Call("GET", std::string("/v1/boards/leaderboard_top_stage/") + q, "", newcomer.token).status, 422)
            << q;
    for (const char* q : {"top?limit=ten", "top?limit=", "me?window=month", "top?limit=5x"})
        EXPECT_EQ(Call("GET", std::string("/v1/boards/leaderboard_top_stage/") + q, "", newcomer.token).status, 400)
            << q;
}

TEST_P(BoardsTest, TheWeekWindowStartsOnMondayAtMidnightUtc) {
    const Account a = SignUp(), b = SignUp();
    // The last minute of the week that began on Monday the 4th, so the report counts there and not
    // in the week read next.
    now_ = At(2027, 1, 10, 23, 59);  // Sunday
    Report(a, kStage, 50, 0);
    Answer sunday = Call("GET", "/v1/boards/leaderboard_top_stage/top?window=week", "", a.token);
    EXPECT_EQ(sunday.body.at("since"), "2027-01-04T00:00:00Z");
    EXPECT_EQ(sunday.body.at("players"), 1);

    now_ = At(2027, 1, 11, 0, 0);  // Monday: a new week
    Answer monday = Call("GET", "/v1/boards/leaderboard_top_stage/top?window=week", "", a.token);
    EXPECT_EQ(monday.body.at("since"), "2027-01-11T00:00:00Z");
    // The Sunday report no longer counts here, though it still holds as the all-time best below.
    EXPECT_EQ(monday.body.at("players"), 0);
    Answer lower = Report(a, kStage, 20, 0);
    // 20 is below the all-time 50 but is the first value of the new week, and a rise in either
    // window counts as improved.
    EXPECT_EQ(lower.body, (json{{"board", kStage}, {"best", 50}, {"week_best", 20}, {"improved", true}}));
    Report(b, kStage, 30, 0);
    Answer week = Call("GET", "/v1/boards/leaderboard_top_stage/me?window=week", "", a.token);
    // In this week b's 30 beats a's 20, while over all time a's 50 beats b's 30, so the same
    // player has two ranks.
    EXPECT_EQ(week.body.at("me").at("rank"), 2);
    Answer all = Call("GET", "/v1/boards/leaderboard_top_stage/me?window=all", "", a.token);
    EXPECT_EQ(all.body.at("me").at("rank"), 1);
    EXPECT_EQ(all.body.at("me").at("value"), 50);
}

TEST_P(BoardsTest, ABoardOfTheDayTakesReportsOnItsDayAndTheDayAfterOnly) {
    const Account a = SignUp();
    // Half past midnight, when a run begun the evening before may still be reported to that day's
    // board.
    now_ = At(2027, 1, 5, 0, 30);
    const std::string today = std::string(kScore) + "@2027-01-05";
    EXPECT_EQ(Report(a, today, 500, 3).status, 200);
    EXPECT_EQ(Report(a, std::string(kScore) + "@2027-01-04", 400, 3).status, 200);  // last night's run
    // One day too old and one day too early: on the 5th, the boards of the 4th and the 5th are the
    // open ones.
    for (const char* closed : {"@2027-01-03", "@2027-01-06"}) {
        Answer r = Report(a, std::string(kScore) + closed, 400, 3);
        EXPECT_EQ(r.status, 422) << closed;
        EXPECT_EQ(r.body.at("error"), "board_closed");
    }
    // The refused report must not have created an entry.
    EXPECT_EQ(Players(std::string(kScore) + "@2027-01-03"), 0);

    Answer day = Call("GET", "/v1/boards/" + today + "/top", "", a.token);
    EXPECT_EQ(day.body.at("board"), today);
    EXPECT_EQ(Values(day.body.at("entries")), (std::vector<int64_t>{500}));
    // A report to a dated board does not feed the undated one, so a client that wants both has to
    // send both.
    EXPECT_EQ(Players(kScore), 0);  // the day's board is its own

    now_ = At(2027, 2, 1);  // an old day can still be read
    EXPECT_EQ(Call("GET", "/v1/boards/" + today + "/me", "", a.token).body.at("me").at("value"), 500);
    // A date that does not exist or is not written as YYYY-MM-DD makes the whole board name
    // unknown, so the answer is 404 and not a complaint about the value.
    for (const char* unknown : {"leaderboard_top_score@2027-02-30", "leaderboard_top_score@27-01-05",
                                "leaderboard_top_score@", "nope", "nope@2027-02-01", "leaderboard_top_score@2027-1-05"})
        EXPECT_EQ(Call("GET", std::string("/v1/boards/") + unknown + "/top", "", a.token).status, 404) << unknown;
}

TEST_P(BoardsTest, AScoreIsBoundByWhatItsStageCanPay) {
    const Account a = SignUp();
    struct Case {
        std::string body;
        int status;
        std::string error;
    };
    // Stage 10 allows 5000 and not one more, and stage 0 allows only 0. 2147483647 is the largest
    // signed 32-bit number; one above it is out of range whatever the stage. 1e12 is a whole
    // number, so it fails on range with 422, while 12.5 fails on type with 400.
    for (const Case& c : std::vector<Case>{
             {R"({"value": 5000, "stage": 10})", 200, ""},
             {R"({"value": 5001, "stage": 10})", 422, "score_beyond_stage"},
             {R"({"value": 1, "stage": 0})", 422, "score_beyond_stage"},
             {R"({"value": 0, "stage": 0})", 200, ""},
             {R"({"value": 2147483647, "stage": 2147483647})", 200, ""},
             {R"({"value": 2147483648, "stage": 2147483647})", 422, "value_out_of_range"},
             {R"({"value": -1, "stage": 3})", 422, "value_out_of_range"},
             {R"({"value": 10, "stage": -3})", 422, "value_out_of_range"},
             {R"({"value": 1e12, "stage": 3})", 422, "value_out_of_range"},
             {R"({"value": 12.5, "stage": 3})", 400, "bad_request"},
             {R"({"value": "12", "stage": 3})", 400, "bad_request"},
             {R"({"value": 12})", 400, "bad_request"},
             {R"({"stage": 12})", 400, "bad_request"},
         }) {
        Answer r = Call("POST", "/v1/boards/leaderboard_top_score/scores", c.body, a.token);
        EXPECT_EQ(r.status, c.status) << c.body;
        // Accepted reports have no error field to compare.
        if (!c.error.empty()) {
            EXPECT_EQ(r.body.at("error"), c.error) << c.body;
        }
    }
    Answer me = Call("GET", "/v1/boards/leaderboard_top_score/me", "", a.token);
    // The largest accepted value stands; neither the refused reports nor the lower accepted ones
    // changed it.
    EXPECT_EQ(me.body.at("me").at("value"), 2147483647);

    // A stage board takes its value alone.
    EXPECT_EQ(Call("POST", "/v1/boards/leaderboard_top_stage/scores", R"({"value": 40})", a.token).status, 200);
    // The upper bound holds on the stage board as well, even though no stage limits the value.
    EXPECT_EQ(Call("POST", "/v1/boards/leaderboard_top_stage/scores", R"({"value": 2147483648})", a.token).status, 422);
}

TEST_P(BoardsTest, ABigBoardRanksFromASortedCopyThatKeepsTheCallersOwnValueFresh) {
    // Assigning a new store destroys the one that api_ was built on, so Configure must run before
    // the next Call.
    store_ = srv::OpenStore(DbUrl(), 2, srv::RankTuning{10, 3'600'000'000});  // "big" from 10 entries
    srv::ApiConfig config;
    // A fresh config replaces the one from SetUp, so the rate limits have to be switched off
    // again.
    config.addressPerSecond = config.playerPerSecond = 0;
    Configure(config);
    std::vector<Account> players;
    for (int i = 0; i < 30; ++i) {
        players.push_back(SignUp());
        now_ += 10;
        Report(players.back(), kStage, 100 + (i * 7) % 30, 0);
    }
    Report(players[5], kStage, 121, 0);  // players[5] held 105; now tied with players[3], later
    Answer me = Call("GET", "/v1/boards/leaderboard_top_stage/me?around=1", "", players[5].token);
    // Eight players hold 122 to 129 and players[3] reached 121 earlier, so the caller is tenth.
    // Tied players get ranks of their own, not a shared one.
    EXPECT_EQ(me.body.at("me").at("rank"), 10);
    // Raising a value replaces the player's entry, so the count stays at 30.
    EXPECT_EQ(me.body.at("players"), 30);
    std::vector<int64_t> ranks;
    for (const json& e : me.body.at("entries")) ranks.push_back(e.at("rank"));
    EXPECT_EQ(ranks, (std::vector<int64_t>{9, 10, 11}));

    Report(players[0], kStage, 500, 0);
    // The caller's own new value counts at once, even though the sorted copy was taken before it.
    EXPECT_EQ(Call("GET", "/v1/boards/leaderboard_top_stage/me", "", players[0].token).body.at("me").at("rank"), 1);
    // Someone else's rise shows once the copy is taken again; the top page is always fresh.
    Report(players[1], kStage, 600, 0);
    // By live values this would be rank 2, behind 600. The clock has not moved since the copy was
    // taken, so the old order still answers.
    EXPECT_EQ(Call("GET", "/v1/boards/leaderboard_top_stage/me", "", players[0].token).body.at("me").at("rank"), 1);
    Answer top = Call("GET", "/v1/boards/leaderboard_top_stage/top?limit=2", "", players[0].token);
    EXPECT_EQ(Values(top.body.at("entries")), (std::vector<int64_t>{600, 500}));
}

SERVER_TEST_ON_BOTH_DATABASES(BoardsTest);

}  // namespace
}  // namespace servertest
