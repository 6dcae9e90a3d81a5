/*
 * Finds a layer's back-to-front position by a linear search of one fixed table, so the order of
 * its entries is the sorting order.
 */
#include "engine/internal/SortingLayers.h"

#include <array>
#include <string>

#include "engine/Log.h"

namespace eng {
namespace {

constexpr std::array<std::string_view, 4> kLayers = {"BG", "Default", "Front", "Effect"};

}  // namespace

std::span<const std::string_view> SortingLayers::names() { return kLayers; }

int SortingLayers::IndexOf(std::string_view name) {
    int defaultIndex = 0;
    for (int i = 0; i < static_cast<int>(kLayers.size()); ++i) {
        if (kLayers[i] == name) return i;
        // Noted in passing, so an unknown name needs no second search.
        if (kLayers[i] == kDefault) defaultIndex = i;
    }
    Log::Warning("SortingLayers: no layer \"" + std::string(name) + "\"; drawn on \"Default\"");
    return defaultIndex;
}

}  // namespace eng
