// The UTC calendar of windows and days, and the shape of tokens.
#include <gtest/gtest.h>

#include "server/BoardCatalog.h"
#include "server/Token.h"

namespace servertest {
namespace {

TEST(Calendar, WeeksStartOnMondayAndDatesAreRealDays) {
    // Dates are handled as day numbers, so subtracting 1 below means the day before.
    const int64_t jan5 = *srv::ParseDate("2027-01-05");  // a Tuesday
    EXPECT_EQ(srv::DateText(srv::WeekStart(jan5)), "2027-01-04");
    EXPECT_EQ(srv::DateText(srv::WeekStart(jan5 - 1)), "2027-01-04");  // Monday itself
    EXPECT_EQ(srv::DateText(srv::WeekStart(jan5 - 2)), "2026-12-28");  // Sunday belongs to the week before
    // A Sunday in a leap year: going back six days crosses 29 February and lands on Monday the
    // 26th.
    EXPECT_EQ(srv::DateText(srv::WeekStart(*srv::ParseDate("2024-03-03"))), "2024-02-26");
    EXPECT_EQ(srv::WeekPeriod(jan5 * 86'400'000'000LL), "w2027-01-04");
    // 86,400,000,000 microseconds make a day, so one microsecond before midnight still belongs to
    // the previous day.
    EXPECT_EQ(srv::UtcDay(jan5 * 86'400'000'000LL - 1), jan5 - 1);
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-1-05", "2027-01-05x", "abcd-ef-gh", ""})
        EXPECT_FALSE(srv::ParseDate(bad)) << bad;
    // 2028 is a leap year and 2027 is not, so the same day and month are refused in the list
    // above.
    EXPECT_TRUE(srv::ParseDate("2028-02-29"));

    const srv::BoardCatalog boards(srv::DefaultBoards());
    EXPECT_EQ(boards.Resolve("leaderboard_top_stage")->kind, srv::BoardKind::Stage);
    EXPECT_EQ(boards.Resolve("leaderboard_top_score@2027-01-05")->day, jan5);
    // A board name takes one date at most.
    EXPECT_FALSE(boards.Resolve("leaderboard_top_score@2027-01-05@2027-01-05"));
    // An id may hold a dot but no space, and the kind after the colon must be a known one.
    EXPECT_FALSE(srv::ParseBoardOption("daily run:score"));
    EXPECT_FALSE(srv::ParseBoardOption("daily:points"));
    EXPECT_EQ(srv::ParseBoardOption("daily.run:stage")->id, "daily.run");
}

TEST(Tokens, AreRandomCarryTheirAccountAndMatchOnlyTheirOwnHash) {
    const srv::NewToken a = srv::MakeToken(), b = srv::MakeToken();
    EXPECT_NE(a.secret, b.secret);
    EXPECT_EQ(a.secret.size(), 43u);
    EXPECT_TRUE(srv::SecretMatches(a.secret, a.hash));
    EXPECT_FALSE(srv::SecretMatches(b.secret, a.hash));
    // An empty stored hash matches no secret.
    EXPECT_FALSE(srv::SecretMatches(a.secret, ""));

    std::optional<srv::PresentedToken> t = srv::ParseBearer("Bearer " + srv::TokenText(42, a.secret));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->playerId, 42);
    EXPECT_EQ(t->secret, a.secret);
    // Refused are a missing id, a lower-case scheme, ids of zero or below, a secret one character
    // short, one of the right length with "=" in it, an id beyond 64 bits, and nothing at all.
    for (const std::string& bad :
         {"Bearer " + a.secret, "bearer 42." + a.secret, "Bearer 0." + a.secret, "Bearer -4." + a.secret,
          "Bearer 42." + a.secret.substr(1), "Bearer 42." + a.secret.substr(1) + "=",
          "Bearer 99999999999999999999." + a.secret, std::string("Bearer ")})
        EXPECT_FALSE(srv::ParseBearer(bad)) << bad;
}

}  // namespace
}  // namespace servertest
