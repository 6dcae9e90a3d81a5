#pragma once

#include <vector>

#include "Recipe.h"

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// Renders every note of the recipe into one mono buffer (not yet normalised). A loop is
// exactly `length` long and its tails wrap round to the start, so it repeats seamlessly;
// a one-shot lasts until its last note and echo have died away (or `length`, when given)
// and ends on a short fade to silence.
std::vector<float> Render(const Recipe& recipe, int sampleRate = kSampleRate);

}  // namespace soundgen
