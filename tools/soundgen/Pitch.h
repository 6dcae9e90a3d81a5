#pragma once

#include <optional>
#include <string_view>

namespace soundgen {

// A pitch written as a note name ("A4", "C#5", "Bb3"; A4 = 440 Hz, equal temperament)
// or as a plain frequency in hertz ("523.25"). Returns nothing when the text is neither.
std::optional<double> ParsePitch(std::string_view text);

// The frequency `semitones` above (or below, when negative) `hz`.
double Transpose(double hz, double semitones);

}  // namespace soundgen
