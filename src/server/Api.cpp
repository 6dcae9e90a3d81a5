/*
 * Turns one request into one answer. Handle checks the origin, then Route spends the address's
 * allowance, checks size, path and method, authenticates where needed and calls one endpoint
 * method, which reads its input, calls the store and builds the JSON. Checks deep in the call
 * chain refuse by throwing Refusal, and Handle turns that into the error answer. Token hashes and
 * rendered top pages are cached across requests, each under its own mutex, which is not held
 * during store calls.
 */
#include "server/Api.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "server/PlayerName.h"
#include "server/Token.h"

namespace srv {

using Json = nlohmann::json;

namespace {

// A request refused with a 4xx (or a 5xx the database causes): thrown by the checks, turned
// into the one error body by Handle. Nothing has been written when it is thrown.
struct Refusal {
    int status;
    std::string code;
    std::string message;
    std::vector<std::pair<std::string, std::string>> headers = {};
};

ApiResponse JsonAnswer(int status, const Json& body) {
    // Every text in an answer is valid UTF-8 already; replacing keeps a slip from becoming a 500.
    return ApiResponse{status, body.dump(-1, ' ', false, Json::error_handler_t::replace), {}};
}

ApiResponse ErrorAnswer(const Refusal& r) {
    ApiResponse a = JsonAnswer(r.status, Json{{"error", r.code}, {"message", r.message}});
    a.headers = r.headers;
    return a;
}

std::string Header(const ApiRequest& request, const std::string& lowerName) {
    auto it = request.headers.find(lowerName);
    return it == request.headers.end() ? std::string() : it->second;
}

// An empty body counts as an empty object, whatever its content type, so a required field is then
// reported as missing rather than the JSON as broken.
Json ParseBody(const ApiRequest& request) {
    if (request.body.empty()) return Json::object();
    const std::string type = Header(request, "content-type");
    if (type.rfind("application/json", 0) != 0)
        throw Refusal{415, "unsupported_media_type", "the body must be application/json"};
    bool tooDeep = false;
    // The last argument turns parse exceptions off: broken text comes back as a discarded value.
    // Once one value lies too deep, the callback rejects all that follow.
    Json body = Json::parse(
        request.body,
        [&](int depth, Json::parse_event_t, Json&) {
            if (depth >= kMaxJsonDepth) tooDeep = true;  // depth counts from 0 at the outermost value
            return !tooDeep;
        },
        false);
    // Must come before the is_discarded test: rejecting values in the callback discards the result
    // too, and deep nesting would be reported as invalid JSON.
    if (tooDeep) throw Refusal{400, "bad_request", "the body nests deeper than 8 levels"};
    if (body.is_discarded()) throw Refusal{400, "bad_request", "the body is not valid JSON"};
    if (!body.is_object()) throw Refusal{400, "bad_request", "the body must be a JSON object"};
    return body;
}

// A whole number in 0 … 2³¹ − 1; `required` false gives nullopt for a missing field.
std::optional<int64_t> IntField(const Json& body, const char* name, bool required) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) {
        if (required) throw Refusal{400, "bad_request", std::string("the field '") + name + "' is missing"};
        return std::nullopt;
    }
    // The comparison is made in uint64_t, because a number above the int64_t range could turn
    // negative if it were cast first and then pass as small.
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() > static_cast<uint64_t>(kMaxValue))
            throw Refusal{422, "value_out_of_range", std::string("'") + name + "' is above 2147483647"};
        return static_cast<int64_t>(it->get<uint64_t>());
    }
    if (it->is_number_integer()) {
        const int64_t v = it->get<int64_t>();
        if (v < 0 || v > kMaxValue)
            throw Refusal{422, "value_out_of_range", std::string("'") + name + "' is outside 0 to 2147483647"};
        return v;
    }
    // A number with a fraction or exponent is refused either way; the range only picks the code.
    // 1e10 is above the limit and gives 422, while 1.5 and even 5.0 fall through to the 400.
    if (it->is_number_float()) {
        const double v = it->get<double>();
        if (!(v >= 0 && v <= static_cast<double>(kMaxValue)))
            throw Refusal{422, "value_out_of_range", std::string("'") + name + "' is outside 0 to 2147483647"};
    }
    throw Refusal{400, "bad_request", std::string("'") + name + "' must be a whole number"};
}

// An absent parameter gives the fallback without a range check. Otherwise the whole text must be a
// number: with low 1 and high 100, "12x" stops at the x and gives 400, while "0" parses but gives
// 422.
int IntParam(const ApiRequest& request, const char* name, int fallback, int low, int high) {
    auto it = request.params.find(name);
    if (it == request.params.end()) return fallback;
    const std::string& text = it->second;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || end != text.data() + text.size()) {
        if (ec == std::errc::result_out_of_range)
            throw Refusal{422, "value_out_of_range", std::string("'") + name + "' is out of range"};
        throw Refusal{400, "bad_request", std::string("'") + name + "' must be a whole number"};
    }
    if (v < low || v > high)
        throw Refusal{422, "value_out_of_range",
                      std::string("'") + name + "' must lie in " + std::to_string(low) + " to " + std::to_string(high)};
    return static_cast<int>(v);
}

Json EntryJson(const Entry& e) {
    return Json{{"rank", e.rank}, {"player_id", e.playerId}, {"name", e.name}, {"value", e.value}};
}

Json EntriesJson(const std::vector<Entry>& entries) {
    Json list = Json::array();
    for (const Entry& e : entries) list.push_back(EntryJson(e));
    return list;
}

// The window a read asks for: its period key in the store and its "since" text.
struct Window {
    std::string name, period;
    Json since;
};

// A missing parameter means "all", which has an empty period and a null since. For "week" both
// come from the same now and name the same Monday: on a Wednesday, the one two days back.
Window ReadWindow(const ApiRequest& request, int64_t now) {
    auto it = request.params.find("window");
    const std::string name = it == request.params.end() ? "all" : it->second;
    if (name == "all") return Window{name, "", nullptr};
    if (name == "week") return Window{name, WeekPeriod(now), DateText(WeekStart(UtcDay(now))) + "T00:00:00Z"};
    throw Refusal{400, "bad_request", "'window' must be 'all' or 'week'"};
}

Json StandingJson(const std::string& board, const Window& w, const Standing& s) {
    return Json{{"board", board}, {"window", w.name}, {"since", w.since}, {"players", s.players}};
}

// Empty segments are skipped, so leading, doubled and trailing slashes change nothing:
// "/v1//players/me/" gives v1, players and me.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t at = 0;
    while (at < path.size()) {
        if (path[at] == '/') {
            ++at;
            continue;
        }
        const size_t next = path.find('/', at);
        parts.push_back(path.substr(at, next - at));
        at = next == std::string::npos ? path.size() : next;
    }
    return parts;
}

Refusal Unauthorized() {
    return Refusal{401, "unauthorized", "a valid bearer token is needed", {{"WWW-Authenticate", "Bearer"}}};
}

// Compares whole entries of the list, so "PAT" does not match "PATCH". In "GET, PATCH" the entries
// start at 0 and 5.
bool Allows(const std::string& allowed, const std::string& method) {
    for (size_t at = 0; at < allowed.size();) {
        const size_t end = std::min(allowed.find(", ", at), allowed.size());
        if (allowed.compare(at, end - at, method) == 0) return true;
        at = end + 2;
    }
    return false;
}

}  // namespace

// Members are set in the order the header declares them, so config_ is filled before boards_ and
// the limiters read it. The store is held by reference and must outlive this object.
Api::Api(Store& store, ApiConfig config, Clock clock)
    : store_(store),
      config_(std::move(config)),
      boards_(config_.boards),
      clock_(std::move(clock)),
      byAddress_(config_.addressPerSecond, config_.addressBurst),
      byPlayer_(config_.playerPerSecond, config_.playerBurst) {}

ApiResponse Api::Handle(const ApiRequest& request) {
    ApiResponse cors;
    ApiResponse answer;
    try {
        if (std::optional<ApiResponse> refused = CheckOrigin(request, cors)) return *refused;
        answer = Route(request);
    } catch (const Refusal& r) {
        answer = ErrorAnswer(r);
    } catch (const StoreUnavailable&) {
        answer = ErrorAnswer(Refusal{503, "unavailable", "the database cannot be reached", {{"Retry-After", "5"}}});
    } catch (const std::exception&) {
        answer = ErrorAnswer(Refusal{500, "internal", "the server failed; nothing was changed"});
    }
    // Added after the catches so that error answers carry the CORS headers too; without them a
    // browser hides the answer from the calling page.
    answer.headers.insert(answer.headers.end(), cors.headers.begin(), cors.headers.end());
    return answer;
}

// Returns an answer only to refuse. On nullopt the request goes on, with corsHeaders filled just
// for a listed origin; the server's own origin needs none.
std::optional<ApiResponse> Api::CheckOrigin(const ApiRequest& request, ApiResponse& corsHeaders) const {
    const std::string origin = Header(request, "origin");
    if (origin.empty()) return std::nullopt;
    const std::string host = Header(request, "host");
    if (!host.empty() && (origin == "http://" + host || origin == "https://" + host)) return std::nullopt;
    if (std::find(config_.allowedOrigins.begin(), config_.allowedOrigins.end(), origin) == config_.allowedOrigins.end())
        return ErrorAnswer(Refusal{403, "origin_not_allowed", "requests from this origin are not allowed"});
    corsHeaders.headers = {{"Access-Control-Allow-Origin", origin}, {"Vary", "Origin"}};
    return std::nullopt;
}

ApiResponse Api::Route(const ApiRequest& request) {
    const int64_t now = clock_();
    // Take gives 0 when the request may go on, else the wait to send as Retry-After. It comes
    // first, so unknown paths and failed sign-ins count against the address as well.
    if (int wait = byAddress_.Take(request.remoteAddress, now))
        throw Refusal{
            429, "rate_limited", "too many requests from this address", {{"Retry-After", std::to_string(wait)}}};
    if (request.body.size() > kMaxBodyBytes) throw Refusal{413, "body_too_large", "the body is longer than 4096 bytes"};

    const std::vector<std::string> p = Split(request.path);
    const std::string& m = request.method;
    const bool isBoard =
        p.size() == 4 && p[0] == "v1" && p[1] == "boards" && (p[3] == "scores" || p[3] == "top" || p[3] == "me");
    const bool isMe = p.size() == 3 && p[0] == "v1" && p[1] == "players" && p[2] == "me";
    const bool isPlayers = p.size() == 2 && p[0] == "v1" && p[1] == "players";
    const bool isHealth = p.size() == 2 && p[0] == "v1" && p[1] == "health";
    if (!isBoard && !isMe && !isPlayers && !isHealth) throw Refusal{404, "not_found", "no such path"};

    // A browser's preflight carries no Authorization header, so it has to be answered before
    // Authenticate is reached.
    if (m == "OPTIONS")
        return ApiResponse{204,
                           "",
                           {{"Access-Control-Allow-Methods", "GET, POST, PATCH, OPTIONS"},
                            {"Access-Control-Allow-Headers", "Authorization, Content-Type"},
                            {"Access-Control-Max-Age", "600"}}};
    const std::string allowed = isHealth           ? "GET"
                                : isPlayers        ? "POST"
                                : isMe             ? "GET, PATCH"
                                : p[3] == "scores" ? "POST"
                                                   : "GET";
    if (!Allows(allowed, m))
        throw Refusal{405, "method_not_allowed", "this path does not take that method", {{"Allow", allowed}}};

    if (isHealth) return Health();
    if (isPlayers) return SignUp();
    // Health and sign-up have returned by now because they take no token. The other paths need
    // one, so an unknown board asked for without a token gives 401, not 404.
    const int64_t caller = Authenticate(request);
    if (isMe) return m == "GET" ? Me(caller) : Rename(request, caller);
    // ReportScore relies on this check: it dereferences its own Resolve of the same id without
    // testing it.
    if (!boards_.Resolve(p[2])) throw Refusal{404, "not_found", "no such board"};
    if (p[3] == "scores") return ReportScore(request, caller, p[2]);
    if (p[3] == "top") return ReadTop(request, p[2]);
    return ReadAround(request, caller, p[2]);
}

int64_t Api::Authenticate(const ApiRequest& request) {
    std::optional<PresentedToken> token = ParseBearer(Header(request, "authorization"));
    if (!token) throw Unauthorized();
    if (!SecretMatches(token->secret, TokenHashOf(token->playerId))) throw Unauthorized();
    // Spent only once the secret has matched, so requests with a wrong secret do not use up that
    // player's allowance.
    if (int wait = byPlayer_.Take(std::to_string(token->playerId), clock_()))
        throw Refusal{
            429, "rate_limited", "too many requests from this player", {{"Retry-After", std::to_string(wait)}}};
    return token->playerId;
}

// An account's token hash never changes, so it is kept once read: a signed-in request then
// costs the database nothing to check. Bounded; when full it starts over.
std::string Api::TokenHashOf(int64_t playerId) {
    {
        // The lock is let go before the store is asked, so a slow read does not hold up other
        // players. Two requests may then both miss and read; the second emplace changes nothing.
        std::lock_guard lock(tokenHashesMutex_);
        auto it = tokenHashes_.find(playerId);
        if (it != tokenHashes_.end()) return it->second;
    }
    std::optional<PlayerRecord> player = store_.FindPlayer(playerId);
    if (!player) throw Unauthorized();
    std::lock_guard lock(tokenHashesMutex_);
    if (tokenHashes_.size() >= kTokenHashesKept) tokenHashes_.clear();
    tokenHashes_.emplace(playerId, player->tokenHash);
    return player->tokenHash;
}

ApiResponse Api::Health() {
    if (!store_.Healthy()) throw StoreUnavailable("health check failed");
    return JsonAnswer(200, Json{{"status", "ok"}, {"db", store_.Kind()}});
}

// The store must create the player first, since the token text is made from the new id. It is
// given the hash, not the secret.
ApiResponse Api::SignUp() {
    NewToken token = MakeToken();
    const std::string name = GeneratedName();
    const int64_t id = store_.CreatePlayer(name, token.hash);
    return JsonAnswer(201, Json{{"player_id", id}, {"token", TokenText(id, token.secret)}, {"name", name}});
}

ApiResponse Api::Me(int64_t caller) {
    std::optional<PlayerRecord> player = store_.FindPlayer(caller);
    // A cached hash can let a caller through whose record is no longer found; that is a 401 too.
    if (!player) throw Unauthorized();
    return JsonAnswer(200, Json{{"player_id", caller}, {"name", player->name}});
}

ApiResponse Api::Rename(const ApiRequest& request, int64_t caller) {
    const Json body = ParseBody(request);
    auto it = body.find("name");
    if (it == body.end() || !it->is_string()) throw Refusal{400, "bad_request", "the field 'name' must be a string"};
    NameCheck check = CheckName(it->get<std::string>());
    if (check.problem) throw Refusal{422, "name_invalid", *check.problem};
    store_.RenamePlayer(caller, check.name);
    return JsonAnswer(200, Json{{"player_id", caller}, {"name", check.name}});
}

ApiResponse Api::ReportScore(const ApiRequest& request, int64_t caller, const std::string& board) {
    const ResolvedBoard resolved = *boards_.Resolve(board);
    const Json body = ParseBody(request);
    const int64_t value = *IntField(body, "value", true);
    if (resolved.kind == BoardKind::Score) {
        const int64_t stage = *IntField(body, "stage", true);
        // Stage 3 allows up to 1500, so 1501 is refused, and stage 0 allows only 0. IntField
        // bounds the stage, so the product stays below about 1.1e12 and cannot overflow int64_t.
        if (value > stage * kMaxPointsPerStage)
            throw Refusal{422, "score_beyond_stage",
                          "a score above 500 points a stage cannot be reached by that stage"};
    }
    // Read once, so that the day check, the week and the time of the report agree even around
    // midnight.
    const int64_t now = clock_();
    if (resolved.day) {
        const int64_t today = UtcDay(now);
        // Yesterday's board stays open, so a run ended just before midnight UTC can still be
        // reported. On day 100, boards of days 99 and 100 pass, 98 and 101 do not.
        if (*resolved.day != today && *resolved.day != today - 1)
            throw Refusal{422, "board_closed", "this board of the day takes no more reports"};
    }
    const ReportOutcome out = store_.Report(board, WeekPeriod(now), caller, value, now);
    return JsonAnswer(
        200, Json{{"board", board}, {"best", out.best}, {"week_best", out.weekBest}, {"improved", out.improved}});
}

ApiResponse Api::ReadTop(const ApiRequest& request, const std::string& board) {
    const int limit = IntParam(request, "limit", 10, 1, kMaxTop);
    const Window w = ReadWindow(request, clock_());
    // The store is asked on each call; the cache saves only the building of the JSON text. The
    // caller plays no part in it, so players share one text.
    Standing s = store_.Top(board, w.period, limit);
    // The same page is asked for over and over: its text is made again only when it changed.
    const std::string key = board + '\n' + w.name + '\n' + std::to_string(limit);
    {
        std::lock_guard lock(topTextsMutex_);
        auto it = topTexts_.find(key);
        if (it != topTexts_.end() && it->second.first == s) return ApiResponse{200, it->second.second, {}};
    }
    Json out = StandingJson(board, w, s);
    out["entries"] = EntriesJson(s.entries);
    ApiResponse answer = JsonAnswer(200, out);
    std::lock_guard lock(topTextsMutex_);
    // Moves s away, so the JSON has to be built from it before this line.
    topTexts_[key] = {std::move(s), answer.body};
    return answer;
}

ApiResponse Api::ReadAround(const ApiRequest& request, int64_t caller, const std::string& board) {
    const int around = IntParam(request, "around", 5, 0, kMaxAround);
    const Window w = ReadWindow(request, clock_());
    const Standing s = store_.Around(board, w.period, caller, around);
    Json out = StandingJson(board, w, s);
    // The field is there even when the standing has no entry for the caller: it is then null.
    out["me"] = s.me ? EntryJson(*s.me) : Json(nullptr);
    out["entries"] = EntriesJson(s.entries);
    return JsonAnswer(200, out);
}

}  // namespace srv
