// soundgen: turns one sound recipe (assets/sound/<clip>.snd) into a normalised mono
// 44.1 kHz clip: a 16-bit WAV file, or Ogg Vorbis when the output's name ends in .ogg.
// The recipe format is described in docs/art.md.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "Loudness.h"
#include "OggFile.h"
#include "Recipe.h"
#include "Synth.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen RECIPE.snd OUT.wav|OUT.ogg\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) {
            std::fprintf(stderr, "soundgen: cannot read recipe %s\n", argv[1]);
            return 1;
        }
        const soundgen::Recipe recipe = soundgen::ParseRecipe(in, argv[1]);
        std::vector<float> samples = soundgen::Render(recipe);
        const double gain =
            soundgen::NormalisingGain(soundgen::Measure(samples, soundgen::kSampleRate), recipe.levelDb);
        for (float& s : samples) {
            s = static_cast<float>(s * gain);
        }
        const std::filesystem::path out(argv[2]);
        if (out.extension() == ".ogg") {
            soundgen::WriteOgg(out, samples, soundgen::kSampleRate);
        } else {
            soundgen::WriteWav(out, samples, soundgen::kSampleRate);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
