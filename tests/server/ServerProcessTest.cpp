// The real program on a loopback port: nothing acknowledged is lost to a kill, SIGTERM ends it
// cleanly, two processes on one database serve one board, HTTPS with a certificate.
#include <httplib.h>
#include <signal.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ChildProcess.h"
#include "TestDatabases.h"

namespace servertest {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
const char* const kBoard = "/v1/boards/leaderboard_top_stage";

// Owns one run of the program: the constructor returns only once the server listens and its port
// is known, and destroying the object destroys the ChildProcess, which reaps the program.
class RunningServer {
public:
    explicit RunningServer(const std::string& db, std::vector<std::string> extra = {}) {
        // Port 0 lets the system pick a free port, so several servers can run side by side. The
        // zero rates turn the limits off; otherwise hundreds of quick reports from one address
        // would be answered 429.
        std::vector<std::string> argv{
            MINIGAMES_SERVICES_BIN, "--db", db, "--listen", "127.0.0.1:0", "--rate-address", "0", "--rate-player", "0"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        process = std::make_unique<ChildProcess>(argv);
        // Waiting for this line is what lets a test connect straight after construction, with no
        // retries.
        std::optional<std::string> line = process->WaitForLine("listening on", 20s);
        if (!line) throw std::runtime_error("the server did not start");
        const size_t colon = line->rfind(':');
        port = std::stoi(line->substr(colon + 1));
    }
    // Each call makes a new client, so every writer thread can have its own and their requests
    // overlap. The timeouts, in seconds, turn a silent server into an empty result instead of a
    // hang.
    httplib::Client Client() const {
        httplib::Client c("127.0.0.1", port);
        c.set_connection_timeout(5);
        c.set_read_timeout(10);
        return c;
    }

    std::unique_ptr<ChildProcess> process;
    int port = 0;
};

struct Player {
    int64_t id = 0;
    std::string token;
};

// Throws instead of asserting, because gtest's ASSERT macros can only be used in functions that
// return void.
Player SignUp(httplib::Client& c) {
    auto r = c.Post("/v1/players");
    if (!r || r->status != 201) throw std::runtime_error("sign-up failed");
    json b = json::parse(r->body);
    return Player{b.at("player_id"), b.at("token")};
}

httplib::Headers Bearer(const Player& p) { return {{"Authorization", "Bearer " + p.token}}; }

// Keeps three outcomes apart: nullopt when the request failed, 0 when the player has no entry on
// the board, and otherwise the stored value. The writers start at 1, so 0 cannot be mistaken for a
// report.
std::optional<int64_t> StageOf(httplib::Client& c, const Player& p) {
    auto r = c.Get((std::string(kBoard) + "/me").c_str(), Bearer(p));
    if (!r || r->status != 200) return std::nullopt;
    json me = json::parse(r->body).at("me");
    return me.is_null() ? 0 : me.at("value").get<int64_t>();
}

using ServerProcessTest = DatabaseTest;

// Six writers report rising values until the server is ended under them, then a second server on
// the same database has to know at least what each writer was told was stored.
TEST_P(ServerProcessTest, EveryAcknowledgedReportSurvivesAKillAndSigtermEndsCleanly) {
    // Both rounds use the same database; each signs up its own players, so the values of the first
    // round do not disturb the second.
    for (int sig : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(sig == SIGKILL ? "SIGKILL" : "SIGTERM");
        auto server = std::make_unique<RunningServer>(DbUrl());
        constexpr int kWriters = 6;
        std::vector<Player> players;
        {
            httplib::Client c = server->Client();
            for (int i = 0; i < kWriters; ++i) players.push_back(SignUp(c));
        }
        // Atomics cannot be moved, so the vector gets its full size here and never grows. Each
        // writer stores only to its own slot.
        std::vector<std::atomic<int64_t>> acked(kWriters);
        std::atomic<int> total = 0;
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w)
            writers.emplace_back([&, w] {
                httplib::Client c = server->Client();
                // The values only rise, so the last acknowledged one stands for all before it. It
                // is recorded after the 200 has arrived, never when the report is sent.
                for (int64_t v = 1; v < 100000; ++v) {
                    auto r = c.Post((std::string(kBoard) + "/scores").c_str(), Bearer(players[w]),
                                    json{{"value", v}}.dump(), "application/json");
                    // This is also how a writer ends: no stop flag is needed, as the first request
                    // after the signal that gets no 200 returns from the thread.
                    if (!r || r->status != 200) return;  // the server is gone
                    acked[w] = v;
                    ++total;
                }
            });
        // Waiting for 300 acknowledged reports makes the signal arrive in the middle of the
        // traffic. The deadline keeps a stalled server from blocking the test, and the check of
        // total below then reports it.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (total < 300 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
        server->process->Signal(sig);
        std::optional<int> status = server->process->Wait(20s);
        // The writers stop because the server is gone, so joining before the signal would wait for
        // up to 100000 reports each. The join also has to precede the ASSERT: a return with
        // joinable threads would call std::terminate.
        for (std::thread& t : writers) t.join();
        ASSERT_TRUE(status);
        // Wait gives the negative signal number for a process that died of one. SIGKILL cannot be
        // caught and gives -9; SIGTERM has to be handled and end in 0, where an unhandled one
        // would give -15.
        EXPECT_EQ(*status, sig == SIGKILL ? -SIGKILL : 0);
        EXPECT_GE(total.load(), 300);
        if (sig == SIGTERM) {
            // One line per request, and never a token in the log.
            const std::string log = server->process->ReadAll(5s);
            EXPECT_NE(log.find("POST /v1/boards/leaderboard_top_stage/scores 200"), std::string::npos);
            // The part of the token after its first dot is searched for. Without a dot, find gives
            // npos, npos + 1 wraps to 0, and the whole token is searched for.
            for (const Player& p : players)
                EXPECT_EQ(log.find(p.token.substr(p.token.find('.') + 1)), std::string::npos);
            EXPECT_NE(log.find("minigames-services stopped"), std::string::npos);
        }

        server = std::make_unique<RunningServer>(DbUrl());
        httplib::Client c = server->Client();
        for (int w = 0; w < kWriters; ++w) {
            std::optional<int64_t> stored = StageOf(c, players[w]);
            ASSERT_TRUE(stored);
            // More than was acknowledged is fine: a report can be stored and its answer lost when
            // the server dies. With 41 acknowledged, 41 or 42 pass and 40 is a lost report.
            EXPECT_GE(*stored, acked[w].load()) << "player " << w;
        }
    }
}

// Each player signs up on one server and reports through the other, so tokens issued by one
// process have to be accepted by its neighbour.
TEST_P(ServerProcessTest, TwoServersOnOneDatabaseServeOneBoard) {
    RunningServer first(DbUrl()), second(DbUrl());
    httplib::Client a = first.Client(), b = second.Client();
    const Player p = SignUp(a), q = SignUp(b);
    ASSERT_TRUE(b.Post((std::string(kBoard) + "/scores").c_str(), Bearer(p), R"({"value": 12})", "application/json"));
    ASSERT_TRUE(a.Post((std::string(kBoard) + "/scores").c_str(), Bearer(q), R"({"value": 30})", "application/json"));
    // Both servers are asked, and both have to rank q's 30 before p's 12 although each took only
    // one of the two reports. The count of 2 holds because the database is new for this test.
    for (httplib::Client* c : {&a, &b}) {
        auto top = c->Get((std::string(kBoard) + "/top").c_str(), Bearer(p));
        ASSERT_TRUE(top);
        json body = json::parse(top->body);
        EXPECT_EQ(body.at("players"), 2);
        EXPECT_EQ(body.at("entries")[0].at("player_id"), q.id);
        EXPECT_EQ(body.at("entries")[1].at("player_id"), p.id);
        EXPECT_EQ(StageOf(*c, p), 12);
    }
}

SERVER_TEST_ON_BOTH_DATABASES(ServerProcessTest);

TEST(ServerProgram, ServesHttpsWithTheGivenCertificateAndKey) {
    TempDir dir;
    const std::string cert = (dir.Path() / "cert.pem").string(), key = (dir.Path() / "key.pem").string();
    std::string output;
    // The key is written without a passphrase (-nodes), so the server can load it unattended. What
    // openssl printed is kept to explain a failure.
    ASSERT_EQ(RunToEnd({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                        "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1"},
                       dir.Path().string(), 30s, &output),
              0)
        << output;
    RunningServer server("sqlite:" + (dir.Path() / "s.db").string(), {"--cert", cert, "--key", key});
    httplib::SSLClient tls("127.0.0.1", server.port);
    // The certificate is self-signed, so no authority known to the client could vouch for it; this
    // test is about the encrypted connection being served.
    tls.enable_server_certificate_verification(false);
    auto r = tls.Get("/v1/health");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(json::parse(r->body).at("db"), "sqlite");
    // Plain HTTP to the TLS port may fail in either way, with no answer or with an error status,
    // but it must not be served.
    httplib::Client plain = server.Client();
    auto refused = plain.Get("/v1/health");
    EXPECT_TRUE(!refused || refused->status != 200);
}

// The table every server of the site answers by (headers, gzip, validators, https) is
// tests/web/serve_test.py's, run against this program too; here what is the program's own.
TEST(ServerProgram, ServesTheBrowserSiteBesideTheApiAndNothingOutsideIt) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "site");
    std::ofstream(dir.Path() / "site/index.html") << "<!doctype html><title>minigames</title>";
    // Two thousand equal bytes shrink to a small fraction under gzip, which makes the limit of 200
    // bytes below easy to meet if the answer is compressed and impossible if it is not.
    std::ofstream(dir.Path() / "site/game.wasm") << std::string(2000, 'w');
    std::ofstream(dir.Path() / "secret.txt") << "outside the site";
    RunningServer server("sqlite:" + (dir.Path() / "s.db").string(), {"--static", (dir.Path() / "site").string()});
    httplib::Client c = server.Client();

    auto page = c.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("minigames"), std::string::npos);
    // What travels is gzipped once: httplib must not compress the answer again.
    c.set_decompress(false);
    auto gzipped = c.Get("/game.wasm", {{"Accept-Encoding", "gzip, deflate, br"}});
    ASSERT_TRUE(gzipped);
    EXPECT_EQ(gzipped->get_header_value("Content-Encoding"), "gzip");
    ASSERT_GE(gzipped->body.size(), 2u);
    EXPECT_LT(gzipped->body.size(), 200u);
    // Every gzip stream starts with these two bytes, so the body itself is shown to be compressed
    // and not just labelled so.
    EXPECT_EQ(gzipped->body.substr(0, 2), "\x1f\x8b");
    const std::string tag = gzipped->get_header_value("ETag");
    // The current tag comes second in the list and marked weak, so a 304 needs the whole list to
    // be read and the W/ prefix to be ignored in the comparison.
    auto listed = c.Get("/game.wasm", {{"Accept-Encoding", "gzip"}, {"If-None-Match", "\"old\", W/" + tag}});
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->status, 304);

    // Four spellings of the same step out of the site folder: plain, with encoded dots, behind a
    // "." segment and with an encoded slash. "outside" is a word of secret.txt, so its absence
    // shows that the file was not sent.
    for (const char* escape : {"/../secret.txt", "/%2e%2e/secret.txt", "/./../secret.txt", "/..%2fsecret.txt"}) {
        auto r = c.Get(escape);
        EXPECT_TRUE(!r || (r->status >= 400 && r->body.find("outside") == std::string::npos)) << escape;
    }
    auto api = c.Get("/v1/health");
    ASSERT_TRUE(api);
    EXPECT_EQ(api->status, 200);
    // With a site being served, an unknown path under /v1 still has to get the API's JSON error
    // and not a page.
    auto unknownApi = c.Get("/v1/nothing");
    ASSERT_TRUE(unknownApi);
    EXPECT_EQ(unknownApi->status, 404);
    EXPECT_NE(unknownApi->get_header_value("Content-Type").find("application/json"), std::string::npos);
}

TEST(ServerProgram, ABadCommandLineIsOneClearLineAndAFailure) {
    // The loop variable is a copy because the elements of an initializer list are const and the
    // program's path is inserted in front of each. The rows are: no arguments, an unknown database
    // scheme, an option without its value, an address without a port, a certificate without a key,
    // and a board id with a space.
    for (std::vector<std::string> args : {std::vector<std::string>{},
                                          {"--db", "mysql://x"},
                                          {"--db"},
                                          {"--db", "sqlite:/tmp/x.db", "--listen", "nowhere"},
                                          {"--db", "sqlite:/tmp/x.db", "--cert", "c.pem"},
                                          {"--db", "sqlite:/tmp/x.db", "--board", "bad id:score"}}) {
        args.insert(args.begin(), MINIGAMES_SERVICES_BIN);
        std::string output;
        const int status = RunToEnd(args, "", 10s, &output);
        EXPECT_NE(status, 0) << output;
        EXPECT_NE(output.find("minigames-services: "), std::string::npos) << output;
    }
}

}  // namespace
}  // namespace servertest
