/*
 * Builds the API over a real store and passes requests straight to its handler, with no socket
 * between. SetUp opens the store and then has Configure create the API on it; Call turns a method,
 * target and body into a request and parses the reply, and the other helpers mostly go through
 * Call. Time comes from now_, which tests move by hand.
 */
#include "ApiHarness.h"

#include <chrono>

namespace servertest {

int64_t At(int year, unsigned month, unsigned day, int hour, int minute) {
    using namespace std::chrono;
    // The parameters hide the chrono types of the same names, hence the full std::chrono::
    // spelling.
    const sys_days d{year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}};
    return duration_cast<microseconds>(d.time_since_epoch() + hours{hour} + minutes{minute}).count();
}

void ApiTest::SetUp() {
    DatabaseTest::SetUp();
    // The store has to exist before Configure, which dereferences it.
    store_ = srv::OpenStore(DbUrl(), 2);
    srv::ApiConfig config;
    config.addressPerSecond = 0;  // the rate-limit tests turn them on
    config.playerPerSecond = 0;
    Configure(config);
}

void ApiTest::Configure(srv::ApiConfig config) {
    // The lambda reads now_ at each call, so moving now_ takes effect at once without rebuilding
    // the API. A test that replaces store_ must call Configure again.
    api_ = std::make_unique<srv::Api>(*store_, std::move(config), [this] { return now_; });
}

Answer ApiTest::Call(const std::string& method, const std::string& target, const std::string& body,
                     const std::string& token, std::map<std::string, std::string> headers) {
    srv::ApiRequest r;
    r.method = method;
    const size_t q = target.find('?');
    r.path = target.substr(0, q);
    if (q != std::string::npos) {
        const std::string query = target.substr(q + 1);
        // For "limit=5" the first pass ends at 7, the query's size, and sets at to 8, which stops
        // the loop.
        for (size_t at = 0; at <= query.size();) {
            const size_t end = std::min(query.find('&', at), query.size());
            const std::string pair = query.substr(at, end - at);
            const size_t eq = pair.find('=');
            r.params.emplace(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
            at = end + 1;
        }
    }
    r.headers = std::map<std::string, std::string>(headers.begin(), headers.end());
    if (!body.empty() && !r.headers.count("content-type")) r.headers["content-type"] = "application/json";
    if (!token.empty()) r.headers["authorization"] = "Bearer " + token;
    r.body = body;
    r.remoteAddress = "127.0.0.1";
    srv::ApiResponse a = api_->Handle(r);
    Answer out;
    out.status = a.status;
    // Parsing an empty text would throw, so a reply without a body becomes JSON null.
    out.body = a.body.empty() ? nlohmann::json() : nlohmann::json::parse(a.body);
    for (auto& [k, v] : a.headers) out.headers[k] = v;
    return out;
}

Account ApiTest::SignUp() {
    Answer a = Call("POST", "/v1/players");
    // ASSERT cannot be used in a function that returns a value; after a failure the at() calls
    // below throw if a field is missing.
    EXPECT_EQ(a.status, 201);
    return Account{a.body.at("player_id").get<int64_t>(), a.body.at("token"), a.body.at("name")};
}

Answer ApiTest::Report(const Account& a, const std::string& board, int64_t value, int64_t stage) {
    nlohmann::json body{{"value", value}, {"stage", stage}};
    return Call("POST", "/v1/boards/" + board + "/scores", body.dump(), a.token);
}

// The count covers the whole board, not the single entry asked for.
int64_t ApiTest::Players(const std::string& board) { return store_->Top(board, "", 1).players; }

}  // namespace servertest
