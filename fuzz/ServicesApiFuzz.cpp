// libFuzzer over the services API's request handling: the method, the path with its query,
// the headers and the body all come from the input, on a real SQLite database. "$TOKEN" in
// the input stands for a valid bearer token, so the signed-in handlers are reached too.
// Every answer must be a 2xx or 4xx with a JSON body; a 5xx or a crash is a fault.
//
// Input: METHOD "\n" PATH[?QUERY] "\n" (NAME ": " VALUE "\n")* "\n" BODY
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzCheck.h"
#include "server/Api.h"
#include "server/store/SqliteStore.h"

namespace {

struct Fixture {
    Fixture() {
        dir = (std::filesystem::temp_directory_path() / "services-fuzz-XXXXXX").string();
        fuzzcheck::Require(mkdtemp(dir.data()) != nullptr);
        store = std::make_unique<srv::SqliteStore>(dir + "/fuzz.db", 1);
        srv::ApiConfig config;
        config.addressPerSecond = 0;
        config.playerPerSecond = 0;
        config.boards.push_back({"daily", srv::BoardKind::Score});
        config.allowedOrigins = {"https://play.example"};
        api = std::make_unique<srv::Api>(*store, config, [] { return int64_t{1'799'150'400'000'000}; });
        srv::ApiRequest signUp;
        signUp.method = "POST";
        signUp.path = "/v1/players";
        token = nlohmann::json::parse(api->Handle(signUp).body).at("token");
    }
    ~Fixture() {
        api.reset();
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string dir;
    std::unique_ptr<srv::SqliteStore> store;
    std::unique_ptr<srv::Api> api;
    std::string token;
};

std::string Line(std::string& rest) {
    const size_t nl = rest.find('\n');
    std::string line = rest.substr(0, nl);
    rest = nl == std::string::npos ? "" : rest.substr(nl + 1);
    return line;
}

void ReplaceTokens(std::string& s, const std::string& token) {
    for (size_t at = s.find("$TOKEN"); at != std::string::npos; at = s.find("$TOKEN", at + token.size()))
        s.replace(at, 6, token);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    std::string rest(reinterpret_cast<const char*>(data), size);
    ReplaceTokens(rest, fixture.token);
    srv::ApiRequest r;
    r.method = Line(rest);
    std::string target = Line(rest);
    const size_t q = target.find('?');
    r.path = target.substr(0, q);
    for (std::string query = q == std::string::npos ? "" : target.substr(q + 1); !query.empty();) {
        const size_t amp = query.find('&');
        const std::string pair = query.substr(0, amp);
        query = amp == std::string::npos ? "" : query.substr(amp + 1);
        const size_t eq = pair.find('=');
        r.params.emplace(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
    }
    for (std::string h = Line(rest); !h.empty(); h = Line(rest)) {
        const size_t colon = h.find(": ");
        if (colon != std::string::npos) r.headers[h.substr(0, colon)] = h.substr(colon + 2);
    }
    r.body = rest;
    r.remoteAddress = "127.0.0.1";

    const srv::ApiResponse a = fixture.api->Handle(r);
    fuzzcheck::Require(a.status >= 200 && a.status < 500);
    fuzzcheck::Require(a.body.empty() || nlohmann::json::accept(a.body));
    return 0;
}
