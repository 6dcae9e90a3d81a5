#pragma once
// The services API of docs/services-api.md as one function from a request to an answer,
// apart from any socket: the HTTP server, the tests and the fuzzer all call Handle.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/BoardCatalog.h"
#include "server/RateLimiter.h"
#include "server/store/Store.h"

namespace srv {

struct ApiRequest {
    std::string method;
    std::string path;                                // decoded, without the query
    std::multimap<std::string, std::string> params;  // decoded query parameters
    std::map<std::string, std::string> headers;      // names in lower case
    std::string body;
    std::string remoteAddress;
};

struct ApiResponse {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct ApiConfig {
    std::vector<BoardConfig> boards = DefaultBoards();
    std::vector<std::string> allowedOrigins;
    double addressPerSecond = 20, addressBurst = 60;
    double playerPerSecond = 5, playerBurst = 20;
};

inline constexpr size_t kMaxBodyBytes = 4096;
inline constexpr int kMaxJsonDepth = 8;
inline constexpr int64_t kMaxValue = 2147483647;
inline constexpr int kMaxTop = 100;
inline constexpr int kMaxAround = 50;
// The most points one stage can pay: the clear bonus of 400 (hard, or stage 30 on) plus a
// margin over the largest mini-game bonus (under 90); docs/services-api.md derives it.
inline constexpr int64_t kMaxPointsPerStage = 500;
inline constexpr size_t kTokenHashesKept = 200'000;

class Api {
public:
    using Clock = std::function<int64_t()>;  // microseconds since 1970, UTC
    Api(Store& store, ApiConfig config, Clock clock);

    ApiResponse Handle(const ApiRequest& request);

private:
    ApiResponse Route(const ApiRequest& request);
    ApiResponse Health();
    ApiResponse SignUp();
    ApiResponse Me(int64_t caller);
    ApiResponse Rename(const ApiRequest& request, int64_t caller);
    ApiResponse ReportScore(const ApiRequest& request, int64_t caller, const std::string& board);
    ApiResponse ReadTop(const ApiRequest& request, const std::string& board);
    ApiResponse ReadAround(const ApiRequest& request, int64_t caller, const std::string& board);
    int64_t Authenticate(const ApiRequest& request);
    std::string TokenHashOf(int64_t playerId);
    std::optional<ApiResponse> CheckOrigin(const ApiRequest& request, ApiResponse& corsHeaders) const;

    Store& store_;
    ApiConfig config_;
    BoardCatalog boards_;
    Clock clock_;
    RateLimiter byAddress_;
    RateLimiter byPlayer_;
    std::mutex tokenHashesMutex_;
    std::unordered_map<int64_t, std::string> tokenHashes_;
    std::mutex topTextsMutex_;
    std::map<std::string, std::pair<Standing, std::string>> topTexts_;  // the last answer per page
};

}  // namespace srv
