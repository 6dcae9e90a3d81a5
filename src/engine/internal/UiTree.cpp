/*
 * Flattens the canvas hierarchies into one list of graphics with their screen transforms. Build
 * sorts the root canvases, then Visit walks each tree depth first, passing the matrix down and
 * appending to entries_. The list is refilled in place, so the next Build overwrites what an
 * earlier one returned.
 */
#include "engine/internal/UiTree.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"

namespace eng {

UiTree& UiTree::Get() { return Engine::Current().GetOrAddSystem<UiTree>(); }

void UiTree::Register(UiCanvas* canvas) { canvases_.push_back(canvas); }

void UiTree::Unregister(UiCanvas* canvas) { std::erase(canvases_, canvas); }

const std::vector<UiTree::Entry>& UiTree::Build() {
    entries_.clear();
    ordered_.clear();
    for (UiCanvas* c : canvases_) {
        if (c->transform().parent() == nullptr) ordered_.push_back(c);
    }
    // Insertion sort: stable, in place, and there are only a few canvases.
    for (size_t i = 1; i < ordered_.size(); ++i) {
        for (size_t j = i; j > 0 && ordered_[j - 1]->sortingOrder() > ordered_[j]->sortingOrder(); --j) {
            std::swap(ordered_[j - 1], ordered_[j]);
        }
    }
    for (UiCanvas* c : ordered_) {
        // Refresh comes before the transform and scale factor are read for the walk.
        c->Refresh();
        Visit(c->transform(), Affine{}, c->scaleFactor());
    }
    return entries_;
}

void UiTree::Visit(Transform& t, const Affine& parentToScreen, float scale) {
    SceneObject& obj = t.sceneObject();
    // An inactive object hides its whole subtree, while a disabled component below is skipped
    // alone.
    if (!obj.activeSelf()) return;
    // Sync must precede the matrix, which is built from the local position.
    if (const auto* rt = obj.GetComponent<RectTransform>()) rt->Sync();
    const Affine m = parentToScreen * Affine::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const auto& c : obj.components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            entries_.push_back({g, m, scale});
        } else if (auto* row = dynamic_cast<HorizontalLayoutGroup*>(c.get())) {
            // Arranged before the children are visited, so their matrices use the new places.
            row->Arrange();
        }
    }
    for (Transform* child : t.children()) Visit(*child, m, scale);
}

}  // namespace eng
