/*
 * Keeps a renderer's sorting layer name and index in step and projects local rectangles to the
 * screen.
 */
#include "engine/internal/Renderer.h"

#include "engine/internal/SortingLayers.h"

namespace eng {

Renderer::Renderer()
    : layerName_(SortingLayers::kDefault), layerIndex_(SortingLayers::IndexOf(SortingLayers::kDefault)) {}

void Renderer::SetSortingLayerName(std::string name) {
    layerIndex_ = SortingLayers::IndexOf(name);
    layerName_ = std::move(name);
}

ScreenQuad Renderer::Project(const Affine& m, const CameraView& view, Rect r) {
    const ScreenQuad w = ScreenQuad::Of(m, r);
    // Only the origin is a position; the axes are directions and just need scaling.
    return {view.ToScreen(w.origin), w.axisU * view.pixelsPerUnit, w.axisV * view.pixelsPerUnit};
}

}  // namespace eng
