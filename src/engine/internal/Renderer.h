#pragma once
// Base of the world renderers (sprites, tiled quads). Draw order: sorting layer (see
// SortingLayers), then sorting order (lower first), then hierarchy order (earlier first).
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/internal/RenderFrame.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace eng {

class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return layerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const { return layerIndex_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Appends what this renderer draws, given its object's local-to-world matrix.
    virtual void AppendQuads(const Affine& localToWorld, const CameraView& view, std::vector<DrawQuad>& out) const = 0;

protected:
    Renderer();
    // The screen quad of a local rectangle (world units) seen through the camera.
    static ScreenQuad Project(const Affine& localToWorld, const CameraView& view, Rect local);

private:
    std::string layerName_;
    int layerIndex_;
    int sortingOrder_ = 0;
};

}  // namespace eng
