#pragma once
// Pointers over the user interface. Answers whether a pointer (a finger by its id, or the
// mouse) is over a graphic that catches pointers, and turns presses and releases into button
// clicks. It works on the frame's touch list (where there is no touch screen the mouse is
// touch 0) and, on a touch screen, also on the left mouse button as pointer -1. It runs on
// every frame whatever the time scale, after the Update pass, so a paused game's buttons work.
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Button;
class Graphic;

class EventSystem : public EngineSystem {
public:
    static constexpr int kMousePointer = -1;

    static EventSystem& current();
    // The pointer's current position over any graphic that catches pointers; false for a
    // finger that is not touching.
    static bool IsPointerOverGameObject(int pointerId = kMousePointer);
    // The top-most graphic that catches pointers at a screen point (null: none).
    static Graphic* Raycast(Vec2 screenPoint);

    void LateFrame() override;

private:
    struct Press {
        int pointer;
        Ref<Button> button;
    };
    static Button* ButtonAt(Vec2 screenPoint);
    void Down(int pointer, Vec2 p);
    void Up(int pointer, Vec2 p, bool canceled);

    std::vector<Press> presses_;
};

}  // namespace eng
