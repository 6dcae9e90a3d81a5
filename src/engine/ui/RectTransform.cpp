/*
 * Works out a rectangle from its parent's and keeps the Transform's local position in step with
 * it. Sizes are computed afresh on each call, up through the parents, while the position is stored
 * in the Transform and corrected by Sync, which compares the anchors' reference point with the one
 * it remembered. Setters therefore sync around a change, and corners are read after the ancestors
 * have been synced.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiCanvas.h"

namespace eng {

RectTransform& RectTransform::Of(SceneObject& obj) {
    if (auto* rt = obj.GetComponent<RectTransform>()) return *rt;
    return *obj.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vec2 a) { SetAnchors(a, anchorMax_); }

void RectTransform::SetAnchorMax(Vec2 a) { SetAnchors(anchorMin_, a); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // The first Sync records the reference point under the old anchors; the second moves the
    // position by the difference. Without the first, an element not yet synced would just record
    // the new point and its anchored position would change.
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Sync();
}

void RectTransform::SetPivot(Vec2 p) {
    Sync();
    pivot_ = p;
    Sync();
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) return {};
    const auto* prt = parent->sceneObject().GetComponent<RectTransform>();
    return prt != nullptr ? prt->rect() : Rect{};
}

Vec2 RectTransform::size() const {
    // A canvas root takes its size from the screen; its anchors and size delta play no part.
    if (canvas_ != nullptr && transform().parent() == nullptr) return canvas_->referenceSize();
    const Rect p = ParentRect();
    // Anchors 0 and 1 in a parent 1080 wide with a size delta of -40 give 1040.
    return {p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    const Vec2 f{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                 anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {p.x + p.width * f.x, p.y + p.height * f.y};
}

void RectTransform::Sync() const {
    const Transform* parent = transform().parent();
    const Vec2 ref = AnchorReference();
    // On the first call or under a new parent there is no comparable old point, so the local
    // position stands and the point is just recorded. Otherwise, a reference moving from x 500 to
    // 600 adds 100 to the local x.
    if (synced_ && parent == syncedParent_ && ref != syncedReference_) {
        Vec3 lp = transform().localPosition();
        lp.x += ref.x - syncedReference_.x;
        lp.y += ref.y - syncedReference_.y;
        transform().SetLocalPosition(lp);
    }
    synced_ = true;
    syncedParent_ = parent;
    syncedReference_ = ref;
}

void RectTransform::SyncChain() const {
    // Ancestors go first because their positions enter localToWorld; the climb ends at a parent
    // without a RectTransform.
    if (const Transform* parent = transform().parent()) {
        if (const auto* prt = parent->sceneObject().GetComponent<RectTransform>()) prt->SyncChain();
    }
    if (canvas_ != nullptr) canvas_->Refresh();
    Sync();
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return transform().localPosition().xy() - syncedReference_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Sync();
    const Vec3 lp = transform().localPosition();
    transform().SetLocalPosition({syncedReference_.x + p.x, syncedReference_.y + p.y, lp.z});
}

ScreenQuad RectTransform::screenQuad() const {
    SyncChain();
    return ScreenQuad::Of(transform().localToWorld(), rect());
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    const ScreenQuad q = screenQuad();
    corners[0] = q.origin;
    corners[1] = q.origin + q.axisV;
    corners[2] = q.origin + q.axisU + q.axisV;
    corners[3] = q.origin + q.axisU;
}

bool RectTransform::Contains(Vec2 screenPoint) const { return screenQuad().Contains(screenPoint); }

}  // namespace eng
