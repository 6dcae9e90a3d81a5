// WAV files as the sound loader reads them: a whole file opens with its length, a damaged one
// is refused before anything is allocated for what it claims.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "support/TempFolder.h"

namespace {

void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Mono 16-bit PCM at 8000 Hz whose data chunk says it holds `claimed` bytes and holds `held`.
std::string Wav(uint32_t claimed, uint32_t held) {
    std::string wav = "RIFF";
    Put(wav, 36 + held, 4);
    wav += "WAVEfmt ";
    Put(wav, 16, 4);
    Put(wav, 1, 2);  // PCM
    Put(wav, 1, 2);
    Put(wav, 8000, 4);
    Put(wav, 16000, 4);
    Put(wav, 2, 2);
    Put(wav, 16, 2);
    wav += "data";
    Put(wav, claimed, 4);
    return wav + std::string(held, '\x01');
}

TEST(AudioClipTest, AWavOpensWithItsLengthUnlessItsDataDoesNotFitTheFile) {
    testsupport::TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        bool opens;
        float seconds;
    } cases[] = {
        {"whole", Wav(1600, 1600), true, 0.1f},
        {"empty", Wav(0, 0), true, 0},
        // The decoder would allocate the 2 GB the chunk claims.
        {"claims more than it holds", Wav(0x85000080u, 64), false, 0},
        {"cut short", Wav(1600, 1000), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder.path() / (std::string(c.name) + ".wav")).string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        auto clip = eng::AudioClip::OpenWav(path, c.name);
        ASSERT_EQ(clip != nullptr, c.opens);
        if (!clip) continue;
        EXPECT_FLOAT_EQ(clip->length(), c.seconds);
        EXPECT_EQ(clip->samples().size(), static_cast<size_t>(c.seconds * 8000));
    }
}

}  // namespace
