#pragma once

#include "Recipe.h"

namespace soundgen {

// Level (0..1) of an ADSR envelope `t` seconds after the note began, for a note held
// `hold` seconds. Decay falls exponentially towards the sustain level; release falls
// quadratically to exactly 0 at hold + release.
double EnvelopeAt(const Voice& voice, double hold, double t);

}  // namespace soundgen
