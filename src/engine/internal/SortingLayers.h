#pragma once
// The sorting layers of world renderers, back to front: "BG" (scrolling backgrounds and
// scenery), "Default" (everything not placed elsewhere), "Front" (characters and props in
// front of the play field) and "Effect" (particles, flashes). A name outside the table sorts
// as "Default" and is reported when a renderer is put on it.
#include <span>
#include <string_view>

namespace eng {

class SortingLayers {
public:
    static std::span<const std::string_view> names();
    // Back-to-front position of the layer; unknown names give Default's position.
    static int IndexOf(std::string_view name);
    static constexpr std::string_view kDefault = "Default";
};

}  // namespace eng
