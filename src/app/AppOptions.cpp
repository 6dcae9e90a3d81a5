/*
 * Turns the command line into an AppOptions value or a one-line error, and builds the help text.
 * ParseOptions looks each argument up in the table from Specs, fetches a value if the entry wants
 * one, and passes it to the entry's handler, which checks and stores it. An empty string means
 * success throughout, and the first error ends the parse. Rules between options are checked only
 * after the last argument, so their order on the command line does not matter. The help text is
 * written by hand apart from the mini-game list, so a new option needs both a table entry and a
 * line there.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <regex>

#include "app/SceneTable.h"
#include "core/MiniGameTable.h"
#include "core/run/PracticeMgr.h"
#include "core/text/Catalogue.h"
#include "engine/scene/SceneManager.h"

namespace {

// Accepts only text that is a number from end to end. "12x" fails because parsing stops at the x,
// and empty or overflowing text fails through the error code. `out` may already hold 12 in the
// first case, so callers must not use it after false.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "--name=value" or "--name value"; returns false when the value is missing.
bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name, std::string& value) {
    const std::string& arg = args[i];
    // For "--seed=7" the first seven characters match "--seed=" and the value is "7". "--seed="
    // counts as a value too, an empty one, which is left to the handler to judge.
    if (arg.size() > name.size() && arg.compare(0, name.size() + 1, name + "=") == 0) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    if (i + 1 >= args.size()) return false;
    // Advancing the caller's index keeps the value from being parsed as an option of its own. It
    // is taken as it stands, so the -1 of "--seconds -1" reaches the handler, which refuses it.
    value = args[++i];
    return true;
}

// Without an '=' find returns npos, and substr then yields the whole argument.
std::string OptionName(const std::string& arg) { return arg.substr(0, arg.find('=')); }

// Each handler stores its value and returns an error line, empty when the value is good.
using Handler = std::function<std::string(AppOptions&, const std::string& value)>;

// One row of the option table. The name and `valueWhat` are borrowed pointers, so the text behind
// them must live as long as the table.
struct OptionSpec {
    const char* name;
    // Used when the value is missing, as in "--seed needs a number"; a value that is present but
    // bad gets the handler's own message.
    const char* valueWhat;  // null: a flag without a value
    Handler handle;
};

// Bad("--seed", "a whole number", "x") gives "--seed needs a whole number, not 'x'".
std::string Bad(const char* name, const char* want, const std::string& value) {
    return std::string(name) + " needs " + want + ", not '" + value + "'";
}

// Refuses only an empty value; whether the folder exists is not checked here.
std::string Folder(std::string& out, const char* name, const std::string& value) {
    if (value.empty()) return std::string(name) + " needs a folder";
    out = value;
    return {};
}

std::string Autoplay(AppOptions& o, const std::string& v) {
    if (v == "win")
        o.autoplay = AutoplayMode::Win;
    else if (v == "lose")
        o.autoplay = AutoplayMode::Lose;
    else if (v == "random")
        o.autoplay = AutoplayMode::Random;
    else
        return Bad("--autoplay", "win, lose or random", v);
    return {};
}

// The ends of the mini-game table ("Game0 … Game14"), for the help and the messages.
const char* MiniGameRange() {
    // Static because the returned pointer is kept in the option table and must outlive this call.
    static const std::string range =
        std::string(kMiniGames.front().scene) + " … " + std::string(kMiniGames.back().scene);
    return range.c_str();
}
const char* MiniGameWhat() {
    static const std::string what = std::string("a mini-game (") + MiniGameRange() + ")";
    return what.c_str();
}

// "GameN" (or just N) for a mini-game of the table.
Handler MiniGame(std::optional<int> AppOptions::*field, const char* name) {
    // The lambda keeps a copy of the `name` pointer, so callers must pass text that outlives the
    // handler, such as a literal.
    return [=](AppOptions& o, const std::string& v) {
        // "Game7" and "7" both leave "7"; a bare "Game" leaves nothing and fails to parse.
        const std::string digits = v.rfind("Game", 0) == 0 ? v.substr(4) : v;
        int game = -1;
        if (!ParseNumber(digits, game) || game < 0 || game >= kMiniGameCount) return Bad(name, MiniGameRange(), v);
        o.*field = game;
        return std::string();
    };
}

// 1 … 4 for the stage bands (as at stages 1, 10, 20, 30), or "hard".
std::string Band(AppOptions& o, const std::string& v) {
    // Holds the band counted from 1, as the player types it, with hard placed one past the last
    // numbered band.
    int band = 0;
    if (v == "hard")
        band = PracticeMgr::kHardBand + 1;
    else if (!ParseNumber(v, band) || band < 1 || band > PracticeMgr::kHardBand)
        return Bad("--band", "1, 2, 3, 4 or hard", v);
    // Stored counted from 0: "1" becomes 0, and "hard" becomes kHardBand itself.
    o.band = band - 1;
    // Recorded separately so that CheckCombination can tell an explicit "--band 1" from no --band
    // at all.
    o.bandGiven = true;
    return {};
}

// Options that only make sense together, or not at all together.
std::string CheckCombination(const AppOptions& o) {
    // The mini-game and limit options are optionals, so these conditions ask whether they were
    // given, not whether they are nonzero: Game0 counts as a choice and "--frames 0" as a limit.
    // --stages does not count as a limit for a headless session, since without a player no stage
    // gets played.
    if (o.bandGiven && !o.practice) return "--band needs --practice GameN";
    if (o.practice && o.only) return "--practice and --only cannot be used together";
    // Nobody can touch a headless session: without a player or a limit it would never end.
    if (o.headless && !o.autoplay && !o.frames && !o.seconds)
        return "--headless needs --autoplay, --frames or --seconds";
    return {};
}

std::string ColourFilterOption(AppOptions& o, const std::string& v) {
    std::optional<eng::ColourFilter> filter = eng::ParseColourFilter(v);
    if (!filter) return Bad("--colour-filter", "deuteranopia, protanopia, tritanopia or grey", v);
    o.colourFilter = *filter;
    return {};
}

std::string Language(AppOptions& o, const std::string& v) {
    // The codes in the message come from the catalogue, so it stays right when a language is
    // added.
    if (!Catalogue::Has(v)) {
        std::string codes;
        for (const std::string& code : Catalogue::Languages()) codes += (codes.empty() ? "" : ", ") + code;
        return "--lang needs a language of this build (" + codes + "), not '" + v + "'";
    }
    o.language = v;
    return {};
}

// The server's address as the game's HTTP client takes it: scheme, host and an optional port.
std::string Services(AppOptions& o, const std::string& v) {
    static const std::regex address(R"(https?://[A-Za-z0-9.-]+(:[0-9]{1,5})?)");
    if (!std::regex_match(v, address)) return Bad("--services", "an address like http://127.0.0.1:8080", v);
    o.servicesUrl = v;
    return {};
}

// The value is ignored: ParseOptions passes an empty one for options whose `valueWhat` is null.
Handler Flag(bool AppOptions::*field) {
    return [field](AppOptions& o, const std::string&) {
        o.*field = true;
        return std::string();
    };
}

// A number that must parse whole and pass `ok` (when given).
template <typename T>
Handler Number(std::optional<T> AppOptions::*field, const char* name, const char* want, bool (*ok)(T) = nullptr) {
    // T comes from the field, so the same text can be good for one option and bad for another:
    // "1.5" suits --seconds but not --frames. The field is set only after both checks pass, and a
    // repeated option overwrites the earlier value.
    return [=](AppOptions& o, const std::string& v) {
        T n{};
        if (!ParseNumber(v, n) || (ok != nullptr && !ok(n))) return Bad(name, want, v);
        o.*field = n;
        return std::string();
    };
}

const std::vector<OptionSpec>& Specs() {
    // The '+' before a lambda turns it into a plain function pointer; without it the compiler
    // could not deduce T for Number. --seconds tests isfinite because from_chars also reads "inf"
    // and "nan" as numbers. For --ads-fill the range test alone rejects both, as comparisons with
    // NaN are false.
    static const std::vector<OptionSpec> specs{
        {"--help", nullptr, Flag(&AppOptions::help)},
        {"-h", nullptr, Flag(&AppOptions::help)},
        {"--headless", nullptr, Flag(&AppOptions::headless)},
        {"--hard", nullptr, Flag(&AppOptions::hard)},
        {"--ads-offline", nullptr, Flag(&AppOptions::adsOffline)},
        {"--signin-fail", nullptr, Flag(&AppOptions::signinFail)},
        {"--print-save", nullptr, Flag(&AppOptions::printSave)},
        {"--data-dir", "a folder",
         [](AppOptions& o, const std::string& v) { return Folder(o.dataDir, "--data-dir", v); }},
        {"--screenshot", "a folder",
         [](AppOptions& o, const std::string& v) { return Folder(o.screenshotDir, "--screenshot", v); }},
        {"--seed", "a number", Number(&AppOptions::seed, "--seed", "a whole number")},
        {"--frames", "a number",
         Number(
             &AppOptions::frames, "--frames", "a whole number of frames", +[](long n) { return n >= 0; })},
        {"--seconds", "a number",
         Number(
             &AppOptions::seconds, "--seconds", "a number of seconds",
             +[](double t) { return std::isfinite(t) && t >= 0; })},
        {"--stages", "a number",
         Number(
             &AppOptions::stages, "--stages", "a whole number of stages from 1", +[](long n) { return n >= 1; })},
        {"--ads-fill", "a number",
         Number(
             &AppOptions::adsFill, "--ads-fill", "a share from 0 to 1", +[](double f) { return f >= 0 && f <= 1; })},
        {"--autoplay", "a mode (win, lose or random)", Autoplay},
        {"--only", MiniGameWhat(), MiniGame(&AppOptions::only, "--only")},
        {"--practice", MiniGameWhat(), MiniGame(&AppOptions::practice, "--practice")},
        {"--band", "a band (1, 2, 3, 4 or hard)", Band},
        {"--colour-filter", "a filter (deuteranopia, protanopia, tritanopia or grey)", ColourFilterOption},
        {"--lang", "a language code (en, ko)", Language},
        {"--services", "an address (http://host:port)", Services},
    };
    return specs;
}

// Names must match in full, so "--see" does not find "--seed". The pointer stays valid because the
// table is static and never changes.
const OptionSpec* FindSpec(const std::string& name) {
    for (const OptionSpec& spec : Specs()) {
        if (name == spec.name) return &spec;
    }
    return nullptr;
}

}  // namespace

// On an error `options` still holds what the earlier arguments stored, so callers must look at
// `error` first.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string name = OptionName(args[i]);
        const OptionSpec* spec = FindSpec(name);
        // A flag written with a value, such as "--hard=1", has the name "--hard" but differs from
        // the whole argument, and so is reported as unknown.
        if (spec == nullptr || (spec->valueWhat == nullptr && name != args[i])) {
            out.error = "unknown option '" + args[i] + "' (see --help)";
            return out;
        }
        std::string value;
        // May move `i` on to the next argument when the value stands there.
        if (spec->valueWhat != nullptr && !TakeValue(args, i, name, value)) {
            out.error = name + " needs " + spec->valueWhat;
            return out;
        }
        out.error = spec->handle(out.options, value);
        if (!out.error.empty()) return out;
    }
    out.error = CheckCombination(out.options);
    return out;
}

namespace {

// The names --only takes, each with its one-line goal; a mini-game this build lacks says so.
std::string MiniGameList() {
    // A throwaway manager, filled only to ask which scenes this build has registered.
    eng::SceneManager scenes;
    RegisterScenes(scenes);
    std::string text = "Mini-games (for --only and --practice):\n";
    for (const MiniGameRow& entry : kMiniGames) {
        const std::string name = std::string(entry.scene);
        // Pads names to a column of eight: "Game0" gets three spaces and "Game14" two. A scene
        // name must not exceed eight characters, or the unsigned subtraction would wrap around.
        text += "  " + name + std::string(8 - name.size(), ' ') + Tr(entry.title) + ": " + Tr(entry.blurb) +
                (scenes.Has(name) ? "" : " (not in this build)") + "\n";
    }
    return text;
}

}  // namespace

// The adjacent literals join into one before the mini-game list is appended. The defaults and
// ranges quoted here are plain text and must be kept in step with the handlers.
std::string UsageText() {
    return "usage: minigames [options]\n"
           "  --data-dir DIR        folder of the save file (default: the per-user data folder)\n"
           "  --seed N              seed every random draw, so a run can be reproduced\n"
           "  --headless            no window, no sound device, fixed 1/60 s frames as fast as possible;\n"
           "                        with --autoplay, --frames or --seconds (nothing else ends it)\n"
           "  --frames N            stop after N frames\n"
           "  --seconds T           stop after T seconds of game time\n"
           "  --autoplay=MODE       the autoplayer plays: MODE is win, lose or random; one line per stage\n"
           "                        on standard output, and a last line for the whole session\n"
           "  --only GameN          the rotation hands out only that mini-game (purchases unchanged)\n"
           "  --hard                hard difficulty for this session, locked or not (nothing is unlocked)\n"
           "  --practice GameN      start straight in practice of that mini-game (the save is untouched)\n"
           "  --band B              its band: 1, 2, 3 or 4 (played as at stage 1, 11, 21 or 30) or hard;\n"
           "                        default 1\n"
           "  --stages N            stop after N stages\n"
           "  --screenshot DIR      write PNGs of every scene at its characteristic moments into DIR\n"
           "  --ads-fill F          share of ad requests the local ad network fills, 0 to 1\n"
           "  --ads-offline         the local ad network never answers\n"
           "  --signin-fail         signing in to the game services fails\n"
           "  --services URL        play on the game-services server at URL (http://host:port): sign-in,\n"
           "                        leaderboards with other players; without it the local stand-in\n"
           "  --colour-filter KIND  draw the screenshots through a colour-vision simulation: KIND is\n"
           "                        deuteranopia, protanopia, tritanopia or grey\n"
           "  --lang CODE           the language of this session (en, ko); the stored choice is kept\n"
           "  --print-save          print the save's coins, best stage and best score, change nothing,\n"
           "                        and exit (status 1 when the save cannot be read)\n"
           "  --help                this text\n" +
           MiniGameList() +
           "In the window: mouse or touch; F11 toggles fullscreen. Esc opens the pause panel during a stage\n"
           "and closes it again; in the menu it closes the open panel or leaderboard (the top-most first),\n"
           "and on the bare menu opens the settings. To quit, press QUIT in the menu's settings or close\n"
           "the window: every change is saved as it happens, so nothing is lost.\n";
}
