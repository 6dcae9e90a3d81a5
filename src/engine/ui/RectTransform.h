#pragma once
// The layout rectangle of a user-interface object, in canvas units, placed in its parent's
// rectangle by anchors (fractions of the parent rectangle), a pivot (fraction of its own
// rectangle), an anchored position (pivot relative to the anchors' reference point) and a
// size delta (size beyond what the anchors span). The object's Transform stays the truth for
// position, rotation and scale, so tweens on it move the element; when the parent rectangle
// or the anchors change, the local position follows so that the anchored position is kept.
// Below a canvas, world space is the game screen in pixels, so the corners are screen points.
#include "engine/Math.h"
#include "engine/render/ScreenQuad.h"
#include "engine/scene/Component.h"

namespace eng {

class SceneObject;
class UiCanvas;

class RectTransform : public Component {
public:
    // The object's rectangle transform, added if missing.
    static RectTransform& Of(SceneObject& obj);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 a);
    void SetAnchorMax(Vec2 a);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    Vec2 size() const;
    // Corners in world space (screen pixels below a canvas): bottom-left, top-left,
    // top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    ScreenQuad screenQuad() const;
    bool Contains(Vec2 screenPoint) const;
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
        return rect.Contains(screenPoint);
    }

    // Moves the local position by however much the anchors' reference point has moved since
    // the last call, keeping the anchored position (the user-interface walk calls this
    // top-down every time it lays the tree out).
    void Sync() const;

private:
    friend class UiCanvas;
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    void SyncChain() const;  // this and every ancestor, top-down

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    UiCanvas* canvas_ = nullptr;  // set on a canvas root: its rectangle is the screen's
    mutable const Transform* syncedParent_ = nullptr;
    mutable Vec2 syncedReference_{};
    mutable bool synced_ = false;
};

}  // namespace eng
