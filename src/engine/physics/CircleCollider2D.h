#pragma once
// A circle collider: radius in the object's own units, scaled by the larger of its world x
// and y scale, centred on the offset.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    void BuildShape(const Frame2D& frame, ColliderShape& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
