#pragma once
// A top-most canvas of its own that survives scene loads, for what the online services draw
// over the whole game (house ads, the leaderboard screen). It is removed with its owner.
#include <string>

#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace eng {
class Button;
class SceneObject;
class Transform;
}  // namespace eng

class OverlayCanvas {
public:
    // Above every scene's canvases (they use small orders).
    static constexpr int kLeaderboardSortingOrder = 900;
    static constexpr int kAdsSortingOrder = 1000;

    OverlayCanvas(const std::string& name, int sortingOrder);
    ~OverlayCanvas();
    OverlayCanvas(const OverlayCanvas&) = delete;
    OverlayCanvas& operator=(const OverlayCanvas&) = delete;

    eng::Transform& root() const;

    // A full-screen layer, inactive until shown, whose backdrop of the colour catches every
    // pointer: the game beneath takes no taps while it is shown.
    static eng::SceneObject& CreateBlockingLayer(const std::string& name, eng::Transform& parent, eng::Color backdrop);
    // The round pink close button with the X glyph, anchored to the parent's top-right corner.
    static eng::Button* CreateCloseButton(const std::string& name, eng::Transform& parent, eng::Vec2 fromTopRight);

private:
    eng::Ref<eng::SceneObject> object_;
};
