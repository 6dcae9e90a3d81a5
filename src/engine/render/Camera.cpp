/*
 * Keeps the enabled cameras in a list held by the current engine and maps points between world and
 * screen. Enabling appends and disabling erases, so a camera switched off and on again moves
 * behind the others in the order main() searches. Both conversions go through the CameraView that
 * view() builds.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {

// Enabled cameras in the order they were enabled; game code asks for the main camera often.
struct CameraList : EngineSystem {
    std::vector<Camera*> cameras;
};

CameraList& Cameras() { return Engine::Current().GetOrAddSystem<CameraList>(); }

}  // namespace

Camera* Camera::main() {
    const auto& cams = Cameras().cameras;
    for (Camera* cam : cams) {
        if (cam->sceneObject().CompareTag("MainCamera")) return cam;
    }
    return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable() { Cameras().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Cameras().cameras, this); }

// The floor keeps view() from dividing by zero; a NaN size ends up there too.
void Camera::SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
float Camera::aspect() const { return Screen::aspect(); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

CameraView Camera::view() const {
    const Vec2 half{Screen::width() * 0.5f, Screen::height() * 0.5f};
    // On a screen 600 pixels high, size 10 gives 300 / 10 = 30 pixels per unit.
    return {transform().position().xy(), half.y / orthographicSize_, half};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 w = view().ToWorld(screen.xy());
    return {w.x, w.y, transform().position().z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 s = view().ToScreen(world.xy());
    return {s.x, s.y, world.z - transform().position().z};
}

}  // namespace eng
