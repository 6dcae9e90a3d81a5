#include "engine/SdlSoftwarePresenter.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

SdlSoftwarePresenter::SdlSoftwarePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlSoftwarePresenter::~SdlSoftwarePresenter() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void SdlSoftwarePresenter::Present(const RenderFrame& frame, const SDL_Rect& area) {
    const bool shrink = area.w < frame.width && area.h < frame.height;
    software_.Draw(shrink ? FitTo(frame, std::max(area.w, 1), std::max(area.h, 1)) : frame);
    SDL_Texture* target = Target(software_.width(), software_.height());
    if (target == nullptr) return;
    SDL_UpdateTexture(target, nullptr, software_.pixels().data(), software_.width() * 4);
    // Filtering only when stretched: a copy pixel for pixel costs less unfiltered (with an
    // OpenGL the processor draws, much less) and shows the same.
    const bool exact = area.w == software_.width() && area.h == software_.height();
    SDL_SetTextureScaleMode(target, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, target, nullptr, &area);
}

const RenderFrame& SdlSoftwarePresenter::FitTo(const RenderFrame& frame, int width, int height) {
    const float sx = static_cast<float>(width) / frame.width, sy = static_cast<float>(height) / frame.height;
    auto scale = [sx, sy](Vec2 v) { return Vec2{v.x * sx, v.y * sy}; };
    scaled_.width = width;
    scaled_.height = height;
    scaled_.clear = frame.clear;
    scaled_.quads.resize(frame.quads.size());
    std::transform(frame.quads.begin(), frame.quads.end(), scaled_.quads.begin(), [&](DrawQuad q) {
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
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture_ == nullptr) {
        Log::Error(std::string("Renderer: cannot make the window's picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);  // the picture is opaque: copied, not blended
    return texture_;
}

}  // namespace eng
