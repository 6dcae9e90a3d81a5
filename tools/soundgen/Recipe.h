#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterMode { None, LowPass, HighPass, BandPass };

// How one sounding note is made: oscillator, envelope, modulation, filter, echo.
struct Voice {
    Wave wave = Wave::Sine;
    double duty = 0.5;          // square: fraction of the period spent high
    double volume = 0.5;        // linear gain of this voice before the clip is normalised
    double attack = 0.005;      // seconds from 0 to full level
    double decay = 0.05;        // seconds from full level down to the sustain level
    double sustain = 0.7;       // level held until the note is released
    double release = 0.05;      // seconds from the release level down to 0
    double bend = 0.0;          // pitch slide in semitones over `glide` seconds
    double glide = -1.0;        // slide time; negative means the note's hold time
    double vibratoDepth = 0.0;  // semitones
    double vibratoRate = 6.0;   // hertz
    double tremoloDepth = 0.0;  // 0..1 amplitude modulation
    double tremoloRate = 8.0;   // hertz
    double detuneCents = 0.0;   // > 0 doubles the oscillator, one copy each side
    FilterMode filter = FilterMode::None;
    double cutoff = 1000.0;      // hertz, at the start of the note
    double cutoffEnd = -1.0;     // hertz at the end of the note; negative means constant
    double resonance = 0.707;    // filter Q
    double echoDelay = 0.0;      // seconds between echo taps; 0 = no echo
    double echoFeedback = 0.35;  // gain from one tap to the next
};

// One note of one voice: `pitches` sound together (a chord) from `start` for `hold`
// seconds, then the release follows.
struct Note {
    double start = 0.0;
    double hold = 0.1;
    std::vector<double> pitches;  // hertz; noise uses it as its sample-and-hold rate (0 = white)
    double bendTo = 0.0;          // hertz; > 0 overrides the voice's `bend` (tone lines' `to=`)
    Voice voice;
    unsigned seed = 1;
};

struct Recipe {
    std::string name;
    double length = 0.0;   // seconds; 0 = as long as the notes ring
    bool loop = false;     // tails past the end wrap round to the start
    double levelDb = 0.0;  // loudness offset from the common target, -8..0 dB
    std::vector<Note> notes;
};

// Thrown for any line the parser does not understand; the text names file and line.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Recipe ParseRecipe(std::istream& in, const std::string& fileName);

}  // namespace soundgen
