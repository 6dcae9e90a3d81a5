#pragma once
// Ogg Vorbis for the long clips (the music): a tenth of the WAV's size. The game decodes it
// to the same 16-bit samples a WAV gives (engine/audio/AudioClip).
#include <filesystem>
#include <vector>

#include "WavFile.h"

namespace soundgen {

// Encodes mono samples (-1..1) at kOggQuality; throws WavError naming the file on failure.
void WriteOgg(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

// Reads an Ogg Vorbis file as WavData (16 bits per sample, first channel); throws WavError
// naming the file when it is not one.
WavData ReadOgg(const std::filesystem::path& path);

// Vorbis quality (-0.1 to 1): 0.4 is about 110 kbit/s for our mono chiptune, where the
// difference from the WAV is not heard on phone speakers or headphones.
inline constexpr float kOggQuality = 0.4f;

}  // namespace soundgen
