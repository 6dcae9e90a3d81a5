// The command line: every option and its value, and one clear line for each mistake.
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "core/MiniGameTable.h"
#include "core/run/PracticeMgr.h"

namespace {

TEST(AppOptions, EveryOptionTakesItsValue) {
    // Both spellings are mixed on purpose of coverage: a value as the next argument (--frames 90)
    // and after an equals sign (--seed=7). Flags stand alone, and the last ones show that parsing
    // goes on to the end of the list.
    ParsedOptions p = ParseOptions({"--data-dir", "/tmp/d", "--seed=7", "--headless", "--frames", "90", "--seconds=2.5",
                                    "--autoplay=lose", "--only", "Game3", "--hard", "--stages=12", "--screenshot",
                                    "shots", "--ads-fill", "0.25", "--ads-offline", "--signin-fail"});
    // An assert, not an expectation: the values dereferenced below are there only when parsing
    // succeeded, so the test has to stop here on an error.
    ASSERT_EQ(p.error, "");
    const AppOptions& o = p.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 90);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.autoplay, AutoplayMode::Lose);
    // The scene name Game3 is turned into the bare index 3.
    EXPECT_EQ(o.only, 3);
    EXPECT_TRUE(o.hard);
    EXPECT_EQ(o.stages, 12);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_DOUBLE_EQ(*o.adsFill, 0.25);
    EXPECT_TRUE(o.adsOffline);
    EXPECT_TRUE(o.signinFail);
    EXPECT_FALSE(o.help);
}

TEST(AppOptions, NothingGivenIsTheWindowedGame) {
    ParsedOptions p = ParseOptions({});
    EXPECT_EQ(p.error, "");
    EXPECT_FALSE(p.options.headless);
    // Autoplay is empty when not given, which keeps "no autoplay" apart from each of its modes.
    EXPECT_FALSE(p.options.autoplay);
    EXPECT_FALSE(p.options.only);
    EXPECT_TRUE(ParseOptions({"--autoplay", "random"}).options.autoplay == AutoplayMode::Random);
    // A plain number works as well as a GameN name. This line needs a table of at least 13
    // mini-games, since 12 has to be a valid index.
    EXPECT_EQ(ParseOptions({"--only=12"}).options.only, 12);
    EXPECT_EQ(ParseOptions({"--services", "http://127.0.0.1:8080"}).options.servicesUrl, "http://127.0.0.1:8080");
    // Both http and https are accepted, with or without a port, and the address is kept exactly as
    // typed.
    EXPECT_EQ(ParseOptions({"--services=https://boards.example.org"}).options.servicesUrl,
              "https://boards.example.org");
}

TEST(AppOptions, EachMistakeIsOneClearLine) {
    // The mini-games are the table's: the first number past it, and its range in the message.
    const std::string past = "Game" + std::to_string(kMiniGameCount);
    // The expected range is built from the table's last scene, so adding a mini-game needs no
    // change here. The ellipsis is a single character, and the parser's message has to use the
    // same one.
    const std::string range = "Game0 … " + std::string(kMiniGames.back().scene);
    // Besides missing and malformed values, the rows pin some less obvious rules. A flag given a
    // value counts as an unknown option. Number parsing that accepts inf or nan is not enough, as
    // both are refused. Options can also be wrong only in combination: --band without --practice,
    // --practice with --only, and --headless without autoplay, frames or seconds, where neither
    // --stages nor --screenshot will do.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--headless=yes"}, "unknown option '--headless=yes' (see --help)"},
        {{"--seed"}, "--seed needs a number"},
        {{"--seed", "-3"}, "--seed needs a whole number, not '-3'"},
        {{"--frames=ten"}, "--frames needs a whole number of frames, not 'ten'"},
        {{"--seconds", "inf"}, "--seconds needs a number of seconds, not 'inf'"},
        {{"--autoplay"}, "--autoplay needs a mode (win, lose or random)"},
        {{"--autoplay=cheat"}, "--autoplay needs win, lose or random, not 'cheat'"},
        {{"--only", past}, "--only needs " + range + ", not '" + past + "'"},
        {{"--only", "Gamex"}, "--only needs " + range + ", not 'Gamex'"},
        {{"--stages", "0"}, "--stages needs a whole number of stages from 1, not '0'"},
        {{"--ads-fill", "1.5"}, "--ads-fill needs a share from 0 to 1, not '1.5'"},
        {{"--ads-fill=nan"}, "--ads-fill needs a share from 0 to 1, not 'nan'"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--screenshot"}, "--screenshot needs a folder"},
        {{"--practice", past}, "--practice needs " + range + ", not '" + past + "'"},
        {{"--practice", "Game3", "--band", "0"}, "--band needs 1, 2, 3, 4 or hard, not '0'"},
        {{"--practice", "Game3", "--band=easy"}, "--band needs 1, 2, 3, 4 or hard, not 'easy'"},
        {{"--band", "2"}, "--band needs --practice GameN"},
        {{"--practice", "Game3", "--only", "Game3"}, "--practice and --only cannot be used together"},
        {{"--services", "127.0.0.1:8080"},
         "--services needs an address like http://127.0.0.1:8080, not '127.0.0.1:8080'"},
        {{"--services=http://host/path"},
         "--services needs an address like http://127.0.0.1:8080, not 'http://host/path'"},
        {{"--headless"}, "--headless needs --autoplay, --frames or --seconds"},
        {{"--headless", "--screenshot", "shots"}, "--headless needs --autoplay, --frames or --seconds"},
        {{"--headless", "--stages", "3"}, "--headless needs --autoplay, --frames or --seconds"},
    };
    for (const auto& c : cases) {
        ParsedOptions p = ParseOptions(c.args);
        // The whole message is compared, so any change of wording in the parser has to be made
        // here too. Several rows share a first argument; the printed messages tell them apart.
        EXPECT_EQ(p.error, c.error) << c.args[0];
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
}

// Bands are typed from 1 but stored from 0: --band 4 gives 3, and leaving the option out gives 0,
// the first band. The word hard maps to its own constant. The last row puts --band before
// --practice, so the parser can't refuse a band until it has read every argument.
TEST(AppOptions, PracticeTakesAMiniGameAndABand) {
    const struct {
        std::vector<std::string> args;
        int band;
    } cases[] = {
        {{"--practice", "Game3"}, 0},
        {{"--practice=3", "--band", "4"}, 3},
        {{"--band=hard", "--practice", "Game3"}, PracticeMgr::kHardBand},
    };
    for (const auto& c : cases) {
        ParsedOptions p = ParseOptions(c.args);
        // A row that fails to parse ends the test here, so the rows after it are not tried.
        ASSERT_EQ(p.error, "") << c.args[0];
        // Fixed at 3 because every row names the same mini-game, once by its plain number.
        EXPECT_EQ(p.options.practice, 3);
        EXPECT_EQ(p.options.band, c.band) << c.args[0];
    }
}

TEST(AppOptions, TheHelpNamesEveryOption) {
    const std::string help = UsageText();
    // This list is kept by hand: a new option is checked only once it is added here. The entry
    // with =MODE also requires the help to show that the option takes a value.
    for (const char* option :
         {"--data-dir", "--seed", "--headless", "--frames", "--seconds", "--autoplay=MODE", "--only", "--hard",
          "--stages", "--screenshot", "--ads-fill", "--ads-offline", "--signin-fail", "--services", "--help"}) {
        // A plain substring search, so an option passes wherever the text mentions it, even inside
        // another option's description.
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
