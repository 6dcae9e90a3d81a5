/*
 * Derives world sizes from the main camera's current state on every call, caching nothing.
 */
#include "services/CameraExtents.h"

#include "core/SceneKit.h"
#include "engine/Camera.h"
#include "engine/Log.h"

eng::Vec2 MainCameraHalfExtents() {
    const eng::Camera* camera = eng::Camera::main();
    if (camera == nullptr) {
        eng::Log::Error("There is no main camera to measure the view by");
        return {};
    }
    const float size = camera->orthographicSize();
    return {size * camera->aspect(), size};
}

float TopBarWorldDepth() {
    constexpr float kCanvasWidth = 1080;
    // In a view 10.8 world units wide, one canvas unit is 0.01 world units.
    return scenekit::kTopBarDepth * 2 * MainCameraHalfExtents().x / kCanvasWidth;
}
