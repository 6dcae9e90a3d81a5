// soundgen: turns one sound recipe (assets/sound/<clip>.snd) into a normalised
// 16-bit mono 44.1 kHz WAV file. The recipe format is described in docs/art.md.
#include <cstdio>
#include <exception>
#include <fstream>

#include "Loudness.h"
#include "Recipe.h"
#include "Synth.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundgen RECIPE.snd OUT.wav\n");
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
    const double gain = soundgen::NormalisingGain(
        soundgen::Measure(samples, soundgen::kSampleRate), recipe.levelDb);
    for (float& s : samples) {
      s = static_cast<float>(s * gain);
    }
    soundgen::WriteWav(argv[2], samples, soundgen::kSampleRate);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
