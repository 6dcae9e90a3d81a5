/*
 * Gives an element its rectangle and builds textured screen quads from local rectangles.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(sceneObject()); }

void Graphic::Awake() { rectTransform(); }

DrawQuad Graphic::Quad(const Affine& m, Rect local, const Texture* tex, Rect uv, Color c) {
    DrawQuad q;
    q.texture = tex;
    q.quad = ScreenQuad::Of(m, local);
    q.u0 = uv.x;
    q.v0 = uv.y;
    // A uv rectangle at x 0.25 with width 0.5 ends at 0.75.
    q.u1 = uv.x + uv.width;
    q.v1 = uv.y + uv.height;
    q.color = c;
    return q;
}

}  // namespace eng
