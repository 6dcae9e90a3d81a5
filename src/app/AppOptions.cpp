#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "--name=value" or "--name value"; returns false when the value is missing.
bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name, std::string& value) {
    const std::string& arg = args[i];
    if (arg.size() > name.size() && arg.compare(0, name.size() + 1, name + "=") == 0) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
}

std::string OptionName(const std::string& arg) { return arg.substr(0, arg.find('=')); }

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    AppOptions& o = out.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string name = OptionName(args[i]);
        std::string value;
        auto needValue = [&](const char* what) {
            if (TakeValue(args, i, name, value)) return true;
            out.error = name + " needs " + what;
            return false;
        };
        if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--headless") {
            o.headless = true;
        } else if (name == "--data-dir") {
            if (!needValue("a folder")) return out;
            if (value.empty()) return out.error = "--data-dir needs a folder", out;
            o.dataDir = value;
        } else if (name == "--seed") {
            uint32_t seed = 0;
            if (!needValue("a number")) return out;
            if (!ParseNumber(value, seed)) return out.error = "--seed needs a whole number, not '" + value + "'", out;
            o.seed = seed;
        } else if (name == "--frames") {
            long frames = 0;
            if (!needValue("a number")) return out;
            if (!ParseNumber(value, frames) || frames < 0) {
                return out.error = "--frames needs a whole number of frames, not '" + value + "'", out;
            }
            o.frames = frames;
        } else if (name == "--seconds") {
            double seconds = 0;
            if (!needValue("a number")) return out;
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0) {
                return out.error = "--seconds needs a number of seconds, not '" + value + "'", out;
            }
            o.seconds = seconds;
        } else {
            out.error = "unknown option '" + args[i] + "' (see --help)";
            return out;
        }
    }
    return out;
}

std::string UsageText() {
    return "usage: minigames [options]\n"
           "  --data-dir DIR   folder of the save file (default: the per-user data folder)\n"
           "  --seed N         seed every random draw, so a run can be reproduced\n"
           "  --headless       no window, no sound device, fixed 1/60 s frames as fast as possible\n"
           "  --frames N       stop after N frames\n"
           "  --seconds T      stop after T seconds of game time\n"
           "  --help           this text\n"
           "In the window: F11 toggles fullscreen; Esc opens the pause panel during a stage.\n";
}
