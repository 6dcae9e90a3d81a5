#pragma once
// A box collider: size in the object's own units (scaled by its world scale), centred on the
// offset.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    void BuildShape(const Frame2D& frame, ColliderShape& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
