#pragma once
// What draws a RenderFrame: the SDL window, the software renderer behind screenshots, or
// the null renderer of tests. Each backend has a process-unique id under which textures
// keep its copy of their texels (Texture::NativeFor).
#include <cstdint>

#include "engine/internal/RenderFrame.h"

namespace eng {

class RenderBackend {
public:
    RenderBackend();
    virtual ~RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    virtual void Draw(const RenderFrame& frame) = 0;
    // Puts the frame last drawn on the display, for a backend told to leave that to its
    // caller (SdlRenderBackend::ShowOnDraw): the host shows each frame at its deadline.
    virtual void Show() {}
    uint64_t id() const { return id_; }

protected:
    // A backend whose native textures were lost (a reset device) takes a fresh id, so every
    // texture uploads again.
    void Renew();

private:
    uint64_t id_;
};

}  // namespace eng
