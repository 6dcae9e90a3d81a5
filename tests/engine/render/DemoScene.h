#pragma once
// A small scene that uses every kind of drawing the engine has — a scrolling tiled
// background, sprites on several layers and orders, a mirrored and a rotated sprite, and a
// user interface with a timer bar, a nine-sliced panel, a row of icons, texts and a button —
// built from pictures made in code. Rendered to PNG by the tests and shown in a window by
// hand; it is a fixture, not a game scene.
namespace eng {
class Slider;
}

namespace demo {

struct DemoScene {
    eng::Slider* timerBar = nullptr;
    int clicks = 0;
};

// Builds the scene into the current engine (call inside a scene builder or directly).
void BuildDemoScene(DemoScene& out);

}  // namespace demo
