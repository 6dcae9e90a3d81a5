/*
 * Copies the frame's size, clear value and quads into storage of its own and counts the draws.
 */
#include "engine/internal/NullRenderBackend.h"

namespace eng {

void NullRenderBackend::Draw(const RenderFrame& frame) {
    last_.width = frame.width;
    last_.height = frame.height;
    last_.clear = frame.clear;
    last_.quads.assign(frame.quads.begin(), frame.quads.end());  // keeps its capacity
    ++framesDrawn_;
}

}  // namespace eng
