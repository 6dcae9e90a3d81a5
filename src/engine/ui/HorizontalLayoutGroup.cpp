/*
 * Places children in a row in two passes: the first measures the total width, the second sets
 * positions from left to right.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

RectTransform* LaidOutChild(Transform* child) {
    SceneObject& obj = child->sceneObject();
    // Tests the child's own flag, so a row can be arranged while its parent is inactive.
    return obj.activeSelf() ? obj.GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void HorizontalLayoutGroup::Arrange() {
    const Rect r = RectTransform::Of(sceneObject()).rect();
    const Rect area{r.x + padding_.left, r.y + padding_.bottom, r.width - padding_.left - padding_.right,
                    r.height - padding_.bottom - padding_.top};
    float total = 0;
    int count = 0;
    for (Transform* child : transform().children()) {
        if (RectTransform* rt = LaidOutChild(child)) {
            total += rt->size().x;
            ++count;
        }
    }
    if (count == 0) return;
    total += spacing_ * (count - 1);
    const Vec2 f = AnchorFraction(alignment_);
    // In an area 100 wide, children of 20 and 30 with spacing 10 take 60; at fraction 0.5 they
    // start at 20 and 50.
    float x = area.x + (area.width - total) * f.x;
    for (Transform* child : transform().children()) {
        RectTransform* rt = LaidOutChild(child);
        if (rt == nullptr) continue;
        rt->Sync();
        const Vec2 size = rt->size();
        const float y = area.y + (area.height - size.y) * f.y;
        const Vec2 pivot = rt->pivot();
        // The position set is that of the pivot: a child 20 wide with pivot 0.5 goes to x + 10.
        // Depth is kept.
        child->SetLocalPosition({x + pivot.x * size.x, y + pivot.y * size.y, child->localPosition().z});
        x += size.x + spacing_;
    }
}

}  // namespace eng
