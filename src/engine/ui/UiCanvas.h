#pragma once
// The root of a screen-space user interface, drawn over the world. It is laid out in
// reference units 1080 wide, its height following the screen's aspect (1920 at 9:16, 2340
// at 9:19.5), and scaled to the screen: its object's transform maps canvas units to screen
// pixels, so every element's world position is a screen point. Canvases must be root
// objects; several are drawn in sorting order (then the order they were enabled), each
// over the previous. (The game's own `Canvas` component applies the display set-up; this is
// the engine's drawing root.)
#include <string>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform;
class SceneObject;

class UiCanvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080.0f;

    // A root object with a RectTransform and a UiCanvas, laid out at once.
    static SceneObject* Create(std::string name = "Canvas");

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float scaleFactor() const;   // screen pixels per canvas unit
    Vec2 referenceSize() const;  // the canvas in canvas units
    RectTransform& rectTransform();
    // Puts the root transform where the screen is (the walk calls it every layout).
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
};

}  // namespace eng
