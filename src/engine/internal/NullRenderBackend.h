#pragma once
// Draws nothing; keeps the last frame it was given, so tests can read what would be drawn.
#include "engine/internal/RenderBackend.h"

namespace eng {

class NullRenderBackend : public RenderBackend {
public:
    void Draw(const RenderFrame& frame) override;
    const RenderFrame& lastFrame() const { return last_; }
    int framesDrawn() const { return framesDrawn_; }

private:
    RenderFrame last_;
    int framesDrawn_ = 0;
};

}  // namespace eng
