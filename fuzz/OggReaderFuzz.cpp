// libFuzzer target of the Ogg Vorbis header reader (the sounds' rate, channels and length).
// Whatever the bytes: no sanitizer report, and facts read are facts a sound can have.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/internal/OggVorbisHeader.h"

using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzcheck::InputFile input;
    const std::optional<eng::OggVorbisHeader> header =
        eng::ReadOggVorbisHeader(input.Hold({reinterpret_cast<const char*>(data), size}));
    if (header) Require(header->frequency > 0 && header->channels > 0);
    return 0;
}
