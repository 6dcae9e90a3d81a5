#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    std::string dataDir;               // empty: the per-user data folder
    std::optional<uint32_t> seed;
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    bool help = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // one line, empty when the command line is good
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
