#pragma once
// The facts of an Ogg Vorbis file the game needs before it plays: its sample rate, channels
// and length in frames, read from the identification header and the last page's granule
// position without decoding a sample (the decoding is SDL_mixer's, as the file streams).
#include <cstddef>
#include <optional>
#include <string>

namespace eng {

struct OggVorbisHeader {
    int frequency = 0;
    int channels = 0;
    size_t frames = 0;
};

// Nothing when the file is missing, is not Ogg Vorbis, or does not end with a whole last
// page (a cut-off download or copy).
std::optional<OggVorbisHeader> ReadOggVorbisHeader(const std::string& file);

}  // namespace eng
