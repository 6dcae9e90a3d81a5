#pragma once
// Scrolls a repeating texture across its object's mesh renderer by moving the texture offset
// along x at fSpeed offset units per second, on the background layer. The offset is kept
// within one repeat of the texture, which looks the same as an ever-growing offset but stays
// exact however long the scene runs.
#include "engine/scene/Component.h"

namespace eng {
class MeshRenderer;
}

class BG_MeshRenderer_Scroller : public eng::Component {
public:
    static constexpr const char* kSortingLayer = "BG";
    static constexpr int kSortingOrder = 1;

    eng::MeshRenderer* mRender = nullptr;
    float fSpeed = 0;
    float fOffset = 0;

protected:
    void Start() override;
    void Update() override;
};
