#pragma once
// A counter in the top-left corner under the timer bar: a pill picture with its icon on the
// left and the number, white with the ink outline, over its right part.
#include <string>

#include "engine/Math.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace scenekit {

struct CounterPillLayout {
    eng::Vec2 size;         // the pill picture's size
    eng::Vec2 fromTopLeft;  // its centre from the canvas's top-left corner
    eng::Vec2 numberAt;     // the number's centre from the pill's centre
    int fontSize = 72;
};

// Returns the number's text, empty until the game writes it.
eng::Text* CreateCounterPill(eng::Transform& canvas, const std::string& name, const std::string& spritePath,
                             const CounterPillLayout& layout);

}  // namespace scenekit
