// libFuzzer target of the settings reader (Settings.json). Whatever the text: no sanitizer
// report; choices read are choices the game offers, and they write and read back unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "FuzzCheck.h"
#include "core/save/PlayerSettings.h"

using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerChoices read;
    if (!PlayerSettings::Decode(text, read)) {
        Require(read == PlayerChoices{});
        return 0;
    }
    const auto& steps = PlayerSettings::kAssistSteps;
    Require(std::find(std::begin(steps), std::end(steps), read.assistPercent) != std::end(steps));
    PlayerChoices again;
    Require(PlayerSettings::Decode(PlayerSettings::Encode(read), again));
    Require(again == read);
    return 0;
}
