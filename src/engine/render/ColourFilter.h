#pragma once
// Colour-vision simulation over a finished frame, so anyone can check that a scene still reads
// for players with a colour-vision deficiency. The three dichromacies use the full-severity
// matrices of Machado, Oliveira and Fernandes (2009) in linear RGB; grey keeps only the
// luminance (Rec. 709 weights), the strictest check that colour alone carries nothing.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

enum class ColourFilter { None, Deuteranopia, Protanopia, Tritanopia, Grey };

// "deuteranopia", "protanopia", "tritanopia", "grey"; nullopt for anything else.
std::optional<ColourFilter> ParseColourFilter(std::string_view name);

// Filters opaque RGBA pixels (R in the low byte) in place; alpha is kept.
void ApplyColourFilter(ColourFilter filter, std::vector<uint32_t>& pixels);

}  // namespace eng
