// Bad requests get a 4xx with a one-line reason and change nothing; rate limits and origins.
#include "ApiHarness.h"

namespace servertest {
namespace {

using RefusalsTest = ApiTest;

// Nested(3) is "[[[]]]", a valid JSON array whose depth is exactly the number given, so a row
// built on it can only be refused for its depth.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The player's 100 is stored first, and the refused bodies carry 200, a value that would beat it.
// After the loop one good report of 150 goes through, so reading back 150 shows that the earlier
// refusals left the board as it was.
TEST_P(RefusalsTest, EveryBadRequestIsA4xxWithAOneLineReasonAndChangesNothing) {
    const Account a = SignUp();
    ASSERT_EQ(Report(a, kScore, 100, 1).status, 200);
    const std::string scores = "/v1/boards/leaderboard_top_score/scores";
    struct Case {
        std::string method, target, body;
        int status;
        std::string error;
        // The default lets a row leave its headers out; only the text/plain row sets any.
        std::map<std::string, std::string> headers = {};
    };
    // A wrong method is answered before the board is looked up, so the unknown board gives 405 for
    // GET on its scores and 404 for its top. The raw string of the first bad_request row ends at
    // its )" and so lacks the closing brace, while [200, 1] is valid JSON but no object. Nested(8)
    // sits inside the body's object, which makes nine levels.
    const std::vector<Case> cases{
        {"GET", "/v2/health", "", 404, "not_found"},
        {"GET", "/v1/boards/leaderboard_top_score/nothing", "", 404, "not_found"},
        {"GET", "/v1/boards/nope/top", "", 404, "not_found"},
        {"GET", "/v1/boards/nope/scores", "", 405, "method_not_allowed"},
        {"DELETE", "/v1/players/me", "", 405, "method_not_allowed"},
        {"GET", scores, "", 405, "method_not_allowed"},
        {"POST", scores, "{\"value\": 200, \"stage\": 1, \"pad\": \"" + std::string(4100, 'x') + "\"}", 413,
         "body_too_large"},
        {"POST",
         scores,
         R"({"value": 200, "stage": 1})",
         415,
         "unsupported_media_type",
         {{"content-type", "text/plain"}}},
        {"POST", scores, R"({"value": 200, "stage": 1)", 400, "bad_request"},
        {"POST", scores, R"([200, 1])", 400, "bad_request"},
        {"POST", scores, R"({"value": 200, "stage": 1, "x": )" + Nested(8) + "}", 400, "bad_request"},
        {"POST", scores, "", 400, "bad_request"},
    };
    // The token goes with every row, so none is refused merely for lacking one. The checks are
    // EXPECTs, so one wrong row does not hide those after it, and the body is cut to 60 characters
    // to keep the padded one out of the failure text.
    for (const Case& c : cases) {
        Answer r = Call(c.method, c.target, c.body, a.token, c.headers);
        EXPECT_EQ(r.status, c.status) << c.method << " " << c.target << " " << c.body.substr(0, 60);
        // value() falls back to an empty text when the key is missing, so an answer without a
        // reason fails the comparison instead of throwing out of the loop.
        EXPECT_EQ(r.body.value("error", ""), c.error) << c.target;
        const std::string message = r.body.value("message", "");
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
    EXPECT_EQ(Call("GET", scores, "", a.token).headers["Allow"], "POST");
    // Seven levels of nesting inside the body's object are still within the cap of eight.
    EXPECT_EQ(Call("POST", scores, R"({"value": 150, "stage": 1, "x": )" + Nested(7) + "}", a.token).status, 200);

    EXPECT_EQ(Players(kScore), 1);
    EXPECT_EQ(store_->Around(kScore, "", a.id, 0).me->value, 150);
}

// The two limits are tested one after the other, each with the other's rate set to 0, so a 429 can
// only come from the limit under test.
TEST_P(RefusalsTest, RateLimitsAnswer429WithRetryAfterPerAddressAndPerPlayer) {
    srv::ApiConfig config;
    config.addressPerSecond = 1;
    config.addressBurst = 3;
    config.playerPerSecond = 0;
    Configure(config);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Call("GET", "/v1/health").status, 200);
    // The burst of 3 is spent by the loop and the clock has not moved, so the fourth request is
    // refused. At one request per second the next is earned after one second, hence the
    // Retry-After of 1.
    Answer limited = Call("GET", "/v1/health");
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.body.at("error"), "rate_limited");
    EXPECT_EQ(limited.headers["Retry-After"], "1");
    // Time is moved by hand, so the test earns its next request without sleeping.
    now_ += 1'000'000;
    EXPECT_EQ(Call("GET", "/v1/health").status, 200);

    // The same config object is reused, so addressBurst is still 3. The two sign-ups and four
    // reports below are six requests from one address, and they pass only because a rate of 0
    // turns that limit off.
    config.addressPerSecond = 0;
    config.playerPerSecond = 0.5;
    config.playerBurst = 2;
    Configure(config);
    const Account a = SignUp(), b = SignUp();
    EXPECT_EQ(Report(a, kStage, 1).status, 200);
    EXPECT_EQ(Report(a, kStage, 2).status, 200);
    // Two reports use up the burst of 2. At 0.5 per second the next one takes 1 / 0.5 = 2 seconds
    // to earn, which is the Retry-After expected here.
    Answer tooMany = Report(a, kStage, 3);
    EXPECT_EQ(tooMany.status, 429);
    EXPECT_EQ(tooMany.headers["Retry-After"], "2");
    EXPECT_EQ(Report(b, kStage, 9).status, 200);  // another player is not held back
    // The value is still 2, so the report of 3 was refused before anything was written.
    EXPECT_EQ(store_->Around(kStage, "", a.id, 0).me->value, 2);
}

TEST_P(RefusalsTest, OnlyConfiguredOriginsAndTheServersOwnMayCallFromABrowser) {
    srv::ApiConfig config;
    config.addressPerSecond = 0;
    config.playerPerSecond = 0;
    config.allowedOrigins = {"https://play.example"};
    Configure(config);
    Answer allowed = Call("GET", "/v1/health", "", "", {{"origin", "https://play.example"}});
    EXPECT_EQ(allowed.status, 200);
    EXPECT_EQ(allowed.headers["Access-Control-Allow-Origin"], "https://play.example");
    // The allowed origin is echoed back, so the answer differs by caller; Vary tells caches not to
    // hand one origin's answer to another.
    EXPECT_EQ(allowed.headers["Vary"], "Origin");

    Answer preflight =
        Call("OPTIONS", "/v1/boards/leaderboard_top_score/scores", "", "", {{"origin", "https://play.example"}});
    EXPECT_EQ(preflight.status, 204);
    EXPECT_EQ(preflight.headers["Access-Control-Allow-Headers"], "Authorization, Content-Type");
    EXPECT_EQ(preflight.headers["Access-Control-Allow-Origin"], "https://play.example");

    // Signing up needs no token, so the origin is the only reason this request can be refused.
    Answer foreign = Call("POST", "/v1/players", "", "", {{"origin", "https://evil.example"}});
    EXPECT_EQ(foreign.status, 403);
    EXPECT_EQ(foreign.body.at("error"), "origin_not_allowed");
    // count() looks without inserting, so it tells a missing header from an empty one, which
    // operator[] could not.
    EXPECT_EQ(foreign.headers.count("Access-Control-Allow-Origin"), 0u);

    // This origin is not in allowedOrigins; it passes because its host and port equal the Host
    // header of the same request.
    Answer own = Call("GET", "/v1/health", "", "", {{"origin", "http://127.0.0.1:8787"}, {"host", "127.0.0.1:8787"}});
    EXPECT_EQ(own.status, 200);
}

SERVER_TEST_ON_BOTH_DATABASES(RefusalsTest);

using DatabaseOutageTest = ApiTest;

// A dropped database connection is the database unavailable for that request: 503 with a
// Retry-After, never a 500 or a hang, and the next requests are served again on a new
// connection, with everything stored before still there.
TEST_P(DatabaseOutageTest, ADroppedConnectionAnswers503AndTheNextRequestsAreServed) {
    // The 420 is stored before the first drop so that the end of the test can show it outlived
    // both outages.
    const Account a = SignUp();
    ASSERT_EQ(Report(a, kScore, 420).status, 200);
    DropPostgresConnections(DbUrl());
    std::vector<int> statuses;
    // Each request may meet another dead connection of the pool, so 503 and 200 may mix in
    // between. The first has to fail and the fourth has to succeed, which leaves at most three
    // failures for the pool to recover.
    for (int i = 0; i < 4; ++i) statuses.push_back(Call("GET", "/v1/players/me", "", a.token).status);
    EXPECT_EQ(statuses.front(), 503);
    for (int s : statuses) EXPECT_TRUE(s == 503 || s == 200) << s;
    EXPECT_EQ(statuses.back(), 200) << "every connection of the pool is opened again";
    // The drop and the report sit together so that no other request comes between them and uses up
    // the broken connection first.
    Answer refused = [&] {
        DropPostgresConnections(DbUrl());
        return Report(a, kScore, 500);
    }();
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.headers.at("Retry-After"), "5");
    EXPECT_EQ(refused.body.at("error"), "unavailable");
    Answer top;
    for (int i = 0; i < 4 && top.status != 200; ++i)
        top = Call("GET", "/v1/boards/leaderboard_top_score/top", "", a.token);
    // The loop above asks at most four times, since the first answers may still be 503. The
    // refused 500 would rank above 420, so finding 420 on top shows that it was not stored.
    ASSERT_EQ(top.status, 200);
    EXPECT_EQ(top.body.at("entries")[0].at("value"), 420);
}

// Only PostgreSQL is listed, because a SQLite file has no server connections to drop.
INSTANTIATE_TEST_SUITE_P(Databases, DatabaseOutageTest, testing::Values("Postgres"), BackendName);

}  // namespace
}  // namespace servertest
