#pragma once
// An engine with a 1080 x 1920 game screen (canvas units = screen pixels) and helpers that
// build the usual pieces of a screen: a canvas, images, buttons, a camera, sprites of one
// colour, and the off-screen renderer to look at the result.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace eng {
class Button;
class Image;
class SoftwareRenderBackend;
class Sprite;
class Texture;
class Transform;
}  // namespace eng

namespace testsupport {

class UiTest : public EngineTest {
protected:
    UiTest();

    // The root canvas, made on first use.
    eng::Transform* canvas();
    // A point-anchored rectangle centred at `center` (canvas units from the canvas centre).
    eng::RectTransform& AddRect(const std::string& name, eng::Transform* parent, eng::Vec2 center, eng::Vec2 size);
    eng::Image* AddImage(const std::string& name, eng::Transform* parent, eng::Vec2 center, eng::Vec2 size,
                         eng::Color color = eng::Color::White());
    // A button whose clicks count into `clicks`.
    eng::Button* AddButton(const std::string& name, eng::Transform* parent, eng::Vec2 center, eng::Vec2 size,
                           int* clicks);
    // A main camera at the origin (orthographic size 10).
    eng::SceneObject* AddCamera(eng::Color background = eng::Color::Black());

    static std::shared_ptr<eng::Texture> SolidTexture(int width, int height, eng::Color color);
    static std::shared_ptr<eng::Sprite> SolidSprite(int width, int height, eng::Color color);

    // Draws the current frame with the software renderer.
    eng::SoftwareRenderBackend& Draw();
    // The screen point of a canvas point (canvas centre = screen centre here).
    static eng::Vec2 ScreenOf(eng::Vec2 canvasPoint) { return {540 + canvasPoint.x, 960 + canvasPoint.y}; }

private:
    eng::Transform* canvas_ = nullptr;
};

// Colours compared to a byte of rounding.
::testing::AssertionResult SameColor(eng::Color actual, eng::Color expected);

}  // namespace testsupport
