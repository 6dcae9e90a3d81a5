#include "engine/SdlSoftwarePresenter.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace eng {
namespace {

// The picture's pixels are ABGR8888 words (red in the low byte). Most windows are ARGB8888
// or RGB888 (blue in the low byte): a texture in the window's layout, filled with red and
// blue swapped, is then copied into the window as it is, where SDL's own conversion would
// take several times longer.
bool SwapsRedBlue(Uint32 windowFormat) {
    return windowFormat == SDL_PIXELFORMAT_ARGB8888 || windowFormat == SDL_PIXELFORMAT_RGB888;
}

void CopySwappingRedBlue(const uint32_t* from, uint32_t* to, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t p = from[i];
        to[i] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
    }
}

}  // namespace

SdlSoftwarePresenter::SdlSoftwarePresenter(SDL_Renderer* renderer)
    : renderer_(renderer), windowFormat_(SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer))) {}

SdlSoftwarePresenter::~SdlSoftwarePresenter() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void SdlSoftwarePresenter::Present(const RenderFrame& frame, const SDL_Rect& area) {
    const bool shrink = area.w < frame.width && area.h < frame.height;
    software_.Draw(shrink ? FitTo(frame, std::max(area.w, 1), std::max(area.h, 1)) : frame);
    SDL_Texture* target = Target(software_.width(), software_.height());
    if (target == nullptr) return;
    Upload(target);
    // Filtering only when stretched: a copy pixel for pixel costs less unfiltered and shows
    // the same.
    const bool exact = area.w == software_.width() && area.h == software_.height();
    SDL_SetTextureScaleMode(target, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, target, nullptr, &area);
}

void SdlSoftwarePresenter::Upload(SDL_Texture* target) const {
    void* memory = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(target, nullptr, &memory, &pitch) != 0) return;
    const int w = software_.width();
    const bool swap = SwapsRedBlue(windowFormat_);
    for (int y = 0; y < software_.height(); ++y) {
        const uint32_t* from = software_.pixels().data() + static_cast<size_t>(y) * w;
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(memory) + static_cast<size_t>(y) * pitch);
        if (swap) CopySwappingRedBlue(from, to, w);
        else std::memcpy(to, from, static_cast<size_t>(w) * 4);
    }
    SDL_UnlockTexture(target);
}

// Scales into a member whose quad storage is reused between frames, so the returned reference
// holds only until the next call. The caller's frame is untouched, as each quad is taken by value.
const RenderFrame& SdlSoftwarePresenter::FitTo(const RenderFrame& frame, int width, int height) {
    const float sx = static_cast<float>(width) / frame.width, sy = static_cast<float>(height) / frame.height;
    auto scale = [sx, sy](Vec2 v) { return Vec2{v.x * sx, v.y * sy}; };
    scaled_.width = width;
    scaled_.height = height;
    scaled_.clear = frame.clear;
    scaled_.quads.resize(frame.quads.size());
    std::transform(frame.quads.begin(), frame.quads.end(), scaled_.quads.begin(), [&](DrawQuad q) {
        // The edge vectors scale like the origin because no offset is involved. From 1080 x 1920
        // to 540 x 960, an origin of (200, 100) becomes (100, 50) and an edge of (80, 0) becomes
        // (40, 0).
        q.quad = {scale(q.quad.origin), scale(q.quad.axisU), scale(q.quad.axisV)};
        return q;
    });
    return scaled_;
}

SDL_Texture* SdlSoftwarePresenter::Target(int width, int height) {
    if (width == textureWidth_ && height == textureHeight_) return texture_;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    textureWidth_ = width;
    textureHeight_ = height;
    const Uint32 format = SwapsRedBlue(windowFormat_) ? windowFormat_ : static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888);
    texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture_ == nullptr) {
        Log::Error(std::string("Renderer: cannot make the window's picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);  // the picture is opaque: copied, not blended
    return texture_;
}

}  // namespace eng
