/*
 * Recolours a finished frame in place. Each pixel's colour bytes become linear light through one
 * table, are mixed by the 3x3 matrix the filter selects, and return to sRGB bytes through a second
 * table. Both tables are built once, by the first call that really filters, and are read-only from
 * then on.
 */
#include "engine/render/ColourFilter.h"

#include <array>
#include <cmath>

namespace eng {
namespace {

using Matrix = std::array<float, 9>;

// Row-major, as are the matrices below: each group of three weighs red, green and blue for one
// output channel. Every group sums to 1 within rounding, so greys and white stay as they are.
constexpr Matrix kDeuteranopia{0.367322f, 0.860646f,  -0.227968f, 0.280085f, 0.672501f,
                               0.047413f, -0.011820f, 0.042940f,  0.968881f};
constexpr Matrix kProtanopia{0.152286f, 1.052583f,  -0.204868f, 0.114503f, 0.786281f,
                             0.099216f, -0.003882f, -0.048116f, 1.051998f};
constexpr Matrix kTritanopia{1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f,
                             0.147602f, 0.004733f,  0.691367f,  0.303900f};
constexpr Matrix kGrey{0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f};

const Matrix& MatrixOf(ColourFilter filter) {
    switch (filter) {
        case ColourFilter::Protanopia:
            return kProtanopia;
        case ColourFilter::Tritanopia:
            return kTritanopia;
        case ColourFilter::Grey:
            return kGrey;
        case ColourFilter::Deuteranopia:
        // ApplyColourFilter returns before asking for a matrix when the filter is None.
        case ColourFilter::None:
            break;
    }
    return kDeuteranopia;
}

// sRGB bytes to linear light, and back through a table fine enough that a byte survives the
// round trip.
constexpr int kEncodeSteps = 4096;

struct Tables {
    std::array<float, 256> linear{};
    // One entry more than the steps, because full light (1.0) lands on index 4096.
    std::array<uint8_t, kEncodeSteps + 1> encode{};
    Tables() {
        for (int i = 0; i < 256; ++i) {
            const float c = static_cast<float>(i) / 255.0f;
            linear[i] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        for (int i = 0; i <= kEncodeSteps; ++i) {
            const float l = static_cast<float>(i) / kEncodeSteps;
            const float c = l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1.0f / 2.4f) - 0.055f;
            encode[i] = static_cast<uint8_t>(std::lround(c * 255.0f));
        }
    }
    uint32_t Encode(float l) const {
        // Weights below 0 and above 1 can push a mix out of range, which would index outside the
        // table. Pure green under protanopia gives red 1.052583, clamped to 1.
        const float clamped = l < 0 ? 0 : (l > 1 ? 1 : l);
        // Byte 3 shows the round trip: it is about 0.00091 linear, 3.73 steps, so entry 4, which
        // holds 3.
        return encode[static_cast<int>(std::lround(clamped * kEncodeSteps))];
    }
};

const Tables& Lookup() {
    static const Tables tables;
    return tables;
}

}  // namespace

// The match is exact and case-sensitive, and "none" yields nullopt, not ColourFilter::None.
std::optional<ColourFilter> ParseColourFilter(std::string_view name) {
    if (name == "deuteranopia") return ColourFilter::Deuteranopia;
    if (name == "protanopia") return ColourFilter::Protanopia;
    if (name == "tritanopia") return ColourFilter::Tritanopia;
    if (name == "grey") return ColourFilter::Grey;
    return std::nullopt;
}

void ApplyColourFilter(ColourFilter filter, std::vector<uint32_t>& pixels) {
    if (filter == ColourFilter::None) return;
    const Matrix& m = MatrixOf(filter);
    const Tables& t = Lookup();
    for (uint32_t& p : pixels) {
        const float r = t.linear[p & 0xff], g = t.linear[(p >> 8) & 0xff], b = t.linear[(p >> 16) & 0xff];
        const uint32_t nr = t.Encode(m[0] * r + m[1] * g + m[2] * b);
        const uint32_t ng = t.Encode(m[3] * r + m[4] * g + m[5] * b);
        const uint32_t nb = t.Encode(m[6] * r + m[7] * g + m[8] * b);
        // Encode returns at most 255, so the shifted channels cannot overlap or touch alpha.
        p = (p & 0xff000000u) | (nb << 16) | (ng << 8) | nr;
    }
}

}  // namespace eng
