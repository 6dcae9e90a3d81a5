#pragma once
// The orthographic camera that draws the world. Its view is centred on its position (rotation
// and scale of the camera are not applied); orthographicSize is half the view height in world
// units; the aspect and pixel size are the game screen's. Screen points are pixels with the
// origin at the bottom-left, y up.
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {

// World ↔ screen mapping of one camera for one frame.
struct CameraView {
    Vec2 center;          // world point at the middle of the screen
    float pixelsPerUnit;  // screen pixels per world unit
    Vec2 halfScreen;      // half the screen size in pixels
    Vec2 ToScreen(Vec2 world) const { return (world - center) * pixelsPerUnit + halfScreen; }
    Vec2 ToWorld(Vec2 screen) const { return (screen - halfScreen) / pixelsPerUnit + center; }
};

class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 10.0f;

    // The first live camera tagged "MainCamera", else the first live camera; null if none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // z: the screen point's z is a distance in front of the camera, as usual.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    CameraView view() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Color background_ = Color::Black();
};

}  // namespace eng
