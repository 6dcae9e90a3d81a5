#pragma once
// The API over a real database, called as the HTTP server calls it, with a clock the test
// sets (2027-01-05 12:00 UTC, a Tuesday, unless a test moves it).
#include <nlohmann/json.hpp>

#include <map>
#include <memory>

#include "TestDatabases.h"
#include "server/Api.h"

namespace servertest {

struct Answer {
    int status = 0;
    nlohmann::json body;
    std::map<std::string, std::string> headers;
};

struct Account {
    int64_t id = 0;
    std::string token;
    std::string name;
};

// Microseconds of a UTC date and time, for the clock.
int64_t At(int year, unsigned month, unsigned day, int hour = 12, int minute = 0);

class ApiTest : public DatabaseTest {
protected:
    void SetUp() override;
    // Starts over with other rate limits or origins; the database stays.
    void Configure(srv::ApiConfig config);

    Answer Call(const std::string& method, const std::string& target, const std::string& body = "",
                const std::string& token = "", std::map<std::string, std::string> headers = {});
    Account SignUp();
    Answer Report(const Account& a, const std::string& board, int64_t value, int64_t stage = 1000);
    // How many players a board has in its all-time window.
    int64_t Players(const std::string& board);

    static constexpr const char* kScore = "leaderboard_top_score";
    static constexpr const char* kStage = "leaderboard_top_stage";
    int64_t now_ = At(2027, 1, 5);
    std::unique_ptr<srv::Store> store_;
    std::unique_ptr<srv::Api> api_;
};

}  // namespace servertest
