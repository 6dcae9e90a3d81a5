#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ColourFilter.h"

// What the autoplayer tries to do with every stage.
enum class AutoplayMode { Win, Lose, Random };

struct AppOptions {
    std::string dataDir;  // empty: the per-user data folder
    std::optional<uint32_t> seed;
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<AutoplayMode> autoplay;
    std::optional<int> only;      // the one mini-game of the rotation (its index N)
    std::optional<int> practice;  // start straight in practice of this mini-game
    int band = 0;                 // its band: 0 … 3, or PracticeMgr::kHardBand
    bool bandGiven = false;
    bool hard = false;
    std::optional<long> stages;                                // stop after this many stages
    std::string screenshotDir;                                 // empty: no screenshots
    std::optional<double> adsFill;                             // share of ad requests the local network fills, 0 to 1
    eng::ColourFilter colourFilter = eng::ColourFilter::None;  // of the screenshots
    std::string language;                                      // empty: the player's stored choice
    bool adsOffline = false;
    bool signinFail = false;
    std::string servicesUrl;  // empty: the build's choice of game services
    bool printSave = false;   // print the stored save's figures and exit
    bool help = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // one line, empty when the command line is good
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
