/*
 * Sets up a fixed 1080 x 1920 screen and builds UI pieces on it for tests. The helpers build on
 * one another: a button is an image with a click listener, an image is a placed rectangle with a
 * colour, and a solid sprite wraps a solid texture. Draw builds a frame from the scene as it
 * stands and renders it off-screen, so objects must be added before it is called.
 */
#include "support/UiTest.h"

#include <cmath>

#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"

namespace testsupport {

using namespace eng;

// ScreenOf relies on this size: its 540 and 960 are half of 1080 and 1920.
UiTest::UiTest() { Screen::SetSize(1080, 1920); }

Transform* UiTest::canvas() {
    if (canvas_ == nullptr) canvas_ = &UiCanvas::Create()->transform();
    return canvas_;
}

RectTransform& UiTest::AddRect(const std::string& name, Transform* parent, Vec2 center, Vec2 size) {
    SceneObject* obj = CreateObject(name, parent);
    RectTransform& rt = RectTransform::Of(*obj);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(center);
    return rt;
}

Image* UiTest::AddImage(const std::string& name, Transform* parent, Vec2 center, Vec2 size, Color color) {
    Image* img = AddRect(name, parent, center, size).sceneObject().AddComponent<Image>();
    img->SetColor(color);
    return img;
}

Button* UiTest::AddButton(const std::string& name, Transform* parent, Vec2 center, Vec2 size, int* clicks) {
    Image* img = AddImage(name, parent, center, size);
    auto* button = img->sceneObject().AddComponent<Button>();
    // The pointer is captured, not the count, so the caller's int must be non-null and outlive any
    // click on the button.
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
}

SceneObject* UiTest::AddCamera(Color background) {
    SceneObject* cam = CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetBackgroundColor(background);
    return cam;
}

std::shared_ptr<Texture> UiTest::SolidTexture(int width, int height, Color color) {
    auto tex = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) tex->SetPixel(x, y, color);
    }
    tex->Apply();
    return tex;
}

std::shared_ptr<Sprite> UiTest::SolidSprite(int width, int height, Color color) {
    return Sprite::Create(SolidTexture(width, height, color));
}

SoftwareRenderBackend& UiTest::Draw() {
    SoftwareRenderBackend& soft = RenderSystem::Get().offscreen();
    soft.Draw(RenderSystem::Get().BuildFrame());
    return soft;
}

::testing::AssertionResult SameColor(Color a, Color e) {
    // A channel may be off by one byte step (1/255) plus half a step for float rounding; two steps
    // (2/255) fail.
    const float tol = 1.5f / 255.0f;
    if (std::fabs(a.r - e.r) <= tol && std::fabs(a.g - e.g) <= tol && std::fabs(a.b - e.b) <= tol &&
        std::fabs(a.a - e.a) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "colour (" << a.r << ", " << a.g << ", " << a.b << ", " << a.a
                                         << ") expected (" << e.r << ", " << e.g << ", " << e.b << ", " << e.a << ")";
}

}  // namespace testsupport
