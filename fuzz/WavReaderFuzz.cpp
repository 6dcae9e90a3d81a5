// libFuzzer target of the WAV reader: the header read at load and the samples decoded at
// first play. Whatever the bytes: no sanitizer report, and a clip that opens has a format a
// sound can have and a length from it, before and after its samples are decoded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/audio/AudioClip.h"

using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzcheck::InputFile input;
    const std::shared_ptr<eng::AudioClip> clip =
        eng::AudioClip::OpenWav(input.Hold({reinterpret_cast<const char*>(data), size}), "fuzz");
    if (!clip) return 0;
    Require(clip->channels() >= 1 && clip->length() >= 0);
    clip->samples();  // the decoding a first play does
    Require(clip->length() >= 0);
    return 0;
}
