/*
 * Turns the command line into a ServerOptions or one line of error. ParseServerOptions starts from
 * the defaults, reads the arguments as option and value pairs, stops at the first mistake, and
 * last checks the rules that span options. A non-empty error is its sign of failure, so the caller
 * must pass the string in empty.
 */
#include "server/ServerOptions.h"

#include <charconv>

namespace srv {
namespace {

// The whole text must be a number within low to high: "80x", "+80" and an empty text fail. An
// out-of-range number is still written to out, so out counts only when this returns true.
bool ParseInt(const std::string& text, int low, int high, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

bool ParseListen(const std::string& text, ServerOptions& o) {
    // The last colon splits host from port, since an IPv6 host has colons of its own: "[::1]:8787"
    // gives host "::1", brackets removed below, and port 8787.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    o.host = text.substr(0, colon);
    if (o.host.size() > 2 && o.host.front() == '[' && o.host.back() == ']')
        o.host = o.host.substr(1, o.host.size() - 2);
    return ParseInt(text.substr(colon + 1), 0, 65535, o.port);
}

}  // namespace

// The defaults and burst factors are repeated here as plain text; a change to ServerOptions or to
// the parsing below must be made here too.
std::string ServerUsage() {
    return "usage: minigames-services --db sqlite:PATH|postgresql://... [options]\n"
           "  --db URL              the database: sqlite:PATH (one file, created when missing) or a\n"
           "                        PostgreSQL connection URI\n"
           "  --listen HOST:PORT    where to listen (default 127.0.0.1:8787; port 0 picks a free one)\n"
           "  --threads N           requests served at once, one per open connection (default 32)\n"
           "  --connections N       database connections (default 8)\n"
           "  --board ID:KIND       a board to serve, KIND score or stage; repeat for more (default\n"
           "                        leaderboard_top_score:score and leaderboard_top_stage:stage)\n"
           "  --allow-origin ORIGIN a browser origin allowed to call the API; repeat for more\n"
           "  --cert FILE --key FILE  serve HTTPS with this certificate and private key (PEM)\n"
           "  --static DIR          also serve the browser build's site from DIR (the page and the\n"
           "                        API then share one origin)\n"
           "  --rate-address N      requests a second per address, bursts of 3N (default 20; 0 off)\n"
           "  --rate-player N       requests a second per player, bursts of 4N (default 5; 0 off)\n"
           "  --help                this text\n";
}

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error) {
    ServerOptions o;
    bool boardsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            // Returns before the closing checks, so --help works without --db.
            o.help = true;
            return o;
        }
        if (i + 1 >= args.size()) {
            // Every option but --help takes a value, so a last argument standing alone is an
            // error, worded by whether it looks like an option.
            error = a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument '" + a + "'";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like: "--db --help" sets db to
        // "--help". A single-valued option given twice keeps the last value.
        const std::string& v = args[++i];
        int n = 0;
        if (a == "--db") {
            o.db = v;
        } else if (a == "--listen") {
            if (!ParseListen(v, o)) error = "--listen takes HOST:PORT, not '" + v + "'";
        } else if (a == "--threads") {
            if (!ParseInt(v, 1, 1024, o.threads)) error = "--threads takes 1 to 1024";
        } else if (a == "--connections") {
            if (!ParseInt(v, 1, 256, o.connections)) error = "--connections takes 1 to 256";
        } else if (a == "--board") {
            std::optional<BoardConfig> b = ParseBoardOption(v);
            if (!b) {
                error = "--board takes ID:score or ID:stage (ID of letters, digits, _ . -), not '" + v + "'";
            } else {
                // The first --board replaces the default boards; later ones add to the list.
                if (!boardsGiven) o.api.boards.clear();
                boardsGiven = true;
                o.api.boards.push_back(*b);
            }
        } else if (a == "--allow-origin") {
            o.api.allowedOrigins.push_back(v);
        } else if (a == "--cert") {
            o.certFile = v;
        } else if (a == "--key") {
            o.keyFile = v;
        } else if (a == "--static") {
            o.staticDir = v;
        } else if (a == "--rate-address" && ParseInt(v, 0, 1'000'000, n)) {
            // The number is parsed in the condition, so a bad one falls through to the final else
            // and its message. A rate of 20 gives a burst of 60.
            o.api.addressPerSecond = n;
            o.api.addressBurst = 3.0 * n;
        } else if (a == "--rate-player" && ParseInt(v, 0, 1'000'000, n)) {
            o.api.playerPerSecond = n;
            o.api.playerBurst = 4.0 * n;
        } else {
            error = a.rfind("--rate-", 0) == 0 ? a + " takes a whole number of requests a second"
                                               : "unknown option '" + a + "'";
        }
        if (!error.empty()) return std::nullopt;
    }
    if (o.db.empty())
        error = "--db is required";
    else if (o.certFile.empty() != o.keyFile.empty())
        error = "--cert and --key go together";
    if (!error.empty()) return std::nullopt;
    return o;
}

}  // namespace srv
