#pragma once
// One frame as the renderers receive it: the clear colour and the quads, back to front, in
// game-screen pixels (origin bottom-left, y up).
#include <vector>

#include "engine/Math.h"
#include "engine/render/ScreenQuad.h"

namespace eng {

class Texture;

struct DrawQuad {
    const Texture* texture = nullptr;  // null: a solid rectangle of `color`
    ScreenQuad quad;
    // Texture coordinates (0..1, origin bottom-left) at quad.origin (u0, v0), at
    // origin + axisU (u1, v0) and at origin + axisV (u0, v1). u0 > u1 mirrors.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color color = Color::White();  // multiplies the texture; alpha fades
};

struct RenderFrame {
    int width = 0, height = 0;
    Color clear = Color::Black();
    std::vector<DrawQuad> quads;
};

}  // namespace eng
