/*
 * Converts note names and plain hertz to frequencies. The first character decides the route: a
 * digit means hertz, anything else must be a note letter, an optional accidental and an octave,
 * with nothing left over.
 */
#include "Pitch.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace soundgen {

namespace {

std::optional<int> SemitoneOfLetter(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return std::nullopt;
    }
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

double Transpose(double hz, double semitones) { return hz * std::pow(2.0, semitones / 12.0); }

std::optional<double> ParsePitch(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (std::isdigit(static_cast<unsigned char>(text.front()))) {
        auto hz = ParseNumber(text);
        // Zero hertz is refused, so a parsed pitch is above 0.
        return (hz && *hz > 0.0) ? hz : std::nullopt;
    }
    auto semitone = SemitoneOfLetter(text.front());
    if (!semitone) {
        return std::nullopt;
    }
    std::size_t pos = 1;
    // Only the second character can be a flat sign, so "bb3" is B flat. The semitone may leave
    // 0..11: "Cb4" gives -1 and lands on B3.
    if (pos < text.size() && text[pos] == '#') {
        ++*semitone;
        ++pos;
    } else if (pos < text.size() && text[pos] == 'b') {
        --*semitone;
        ++pos;
    }
    int octave = 0;
    const auto* begin = text.data() + pos;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, octave);
    if (ec != std::errc() || ptr != end || begin == end) {
        return std::nullopt;
    }
    // "A4" gives (4 + 1) * 12 + 9 = 69, hence 440 Hz; "C#5" gives 73, about 554.4 Hz.
    const int midi = (octave + 1) * 12 + *semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace soundgen
