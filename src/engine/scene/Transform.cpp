/*
 * Computes world values by walking up the parents on each call, with nothing cached, and edits the
 * hierarchy. World setters convert into the parent's space and store local values only. An object
 * is listed exactly once, in its parent's children or in its scene's roots, and siblings() picks
 * which; SetParent moves it between such lists and then passes on any change of active state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace eng {

Affine Transform::localToWorld() const {
    Affine local = Affine::TRS(localPosition_, localRotation_, localScale_);
    // The local matrix stands on the right, so it applies to a point first and the parent's after
    // it.
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->localToWorld().TransformPoint(localPosition_) : localPosition_;
}

// With an unrotated parent at x 10 and scale 2, world x 14 is stored as local x 2.
void Transform::SetPosition(Vec3 p) { localPosition_ = parent_ ? parent_->worldToLocal().TransformPoint(p) : p; }

Quat Transform::rotation() const {
    // Normalizing keeps rounding errors from building up along a deep chain.
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(const Quat& q) {
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q.Normalized();
}

void Transform::SetRight(Vec2 direction) {
    if (direction.x == 0 && direction.y == 0) return;
    // Direction (0, 1) gives 90 degrees about the depth axis.
    SetRotation(Quat::Euler(0, 0, std::atan2(direction.y, direction.x) * kRad2Deg));
}

// Multiplies axis by axis and ignores rotation, so under a rotated, unevenly scaled parent it is
// only an approximation; localToWorld() is exact.
Vec3 Transform::lossyScale() const { return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_; }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: " + std::to_string(index) + " of " + owner_.name());
        return nullptr;
    }
    return children_[index];
}

Transform* Transform::FindChild(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_.name() == name) return c;
    }
    return nullptr;
}

std::vector<Transform*>& Transform::siblings() { return parent_ ? parent_->children_ : owner_.scene()->roots_; }

int Transform::GetSiblingIndex() const {
    auto& s = const_cast<Transform*>(this)->siblings();
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& s = siblings();
    // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C.
    // Clamping to the shortened list lets a huge index mean last.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// An object counts as a child of itself, which lets SetParent refuse the object itself as well as
// its descendants.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return t;
}

namespace {
// A zero parent scale cannot be divided out, so the world value is then taken as it is.
float SafeDiv(float a, float b) { return b != 0 ? a / b : a; }
}  // namespace

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Log::Error("SetParent: " + owner_.name() + " cannot become a child of its own descendant");
        return;
    }
    // World values must be read while parent_ is still the old one.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();

    // siblings() follows parent_, so the old list has to be fetched before the parent changes.
    auto& old = siblings();
    old.erase(std::find(old.begin(), old.end(), this));
    parent_ = newParent;
    // Objects of one tree always belong to one scene.
    if (newParent != nullptr && newParent->owner_.scene() != owner_.scene()) {
        Engine::Current().Adopt(&owner_, newParent->owner_.scene());
    }
    siblings().push_back(this);

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    // The new parent may be active where the old one was not, or the reverse.
    std::vector<SceneObject*> changed;
    owner_.RefreshActiveInHierarchy(changed);
    if (!changed.empty() && owner_.born_) {
        if (owner_.activeInHierarchy())
            Engine::Current().Activate(changed);
        else
            Engine::Current().Deactivate(changed);
    }
}

}  // namespace eng
