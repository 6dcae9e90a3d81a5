/*
 * Measures the main camera's view in world units and converts the top bar's depth from canvas
 * units.
 */
#include "services/CameraExtents.h"

#include "core/run/Canvas.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"

eng::Vec2 MainCameraHalfExtents() {
    const eng::Camera* camera = eng::Camera::main();
    if (camera == nullptr) {
        eng::Log::Error("There is no main camera to measure the view by");
        return {};
    }
    // The orthographic size is half the view's height, so width follows from the aspect.
    const float size = camera->orthographicSize();
    return {size * camera->aspect(), size};
}

// With a half width of 5.4, one of the 1080 canvas units is 0.01 world units.
float TopBarWorldDepth() {
    return Canvas::kTopBarDepth * 2 * MainCameraHalfExtents().x / static_cast<float>(Canvas::kReferenceWidth);
}
