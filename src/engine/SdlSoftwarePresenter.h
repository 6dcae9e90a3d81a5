#pragma once
// Shows frames in a window whose SDL renderer has no GPU behind it. SDL's own software
// renderer blends every quad itself and takes several times longer than the engine's, so
// here the engine's software renderer draws the frame into its pixel buffer and SDL only
// copies that picture into the letterboxed area, through one streaming texture.
// When the area is smaller than the game screen the frame is drawn at the area's size
// (every quad scaled down): fewer pixels to fill and a plain copy instead of a stretch. The
// game screen keeps its size, so layout and input are unchanged. The pixel buffer, the
// scaled quad list and the texture are kept from frame to frame.
#include <SDL.h>

#include "engine/RenderFrame.h"
#include "engine/SoftwareRenderBackend.h"

namespace eng {

class SdlSoftwarePresenter {
public:
    explicit SdlSoftwarePresenter(SDL_Renderer* renderer);
    ~SdlSoftwarePresenter();
    SdlSoftwarePresenter(const SdlSoftwarePresenter&) = delete;
    SdlSoftwarePresenter& operator=(const SdlSoftwarePresenter&) = delete;

    // Draws the frame and copies it into `area` (renderer output pixels); presenting is the
    // caller's.
    void Present(const RenderFrame& frame, const SDL_Rect& area);

private:
    const RenderFrame& FitTo(const RenderFrame& frame, int width, int height);
    SDL_Texture* Target(int width, int height);
    void Upload(SDL_Texture* target) const;

    SDL_Renderer* renderer_;
    Uint32 windowFormat_;
    SoftwareRenderBackend software_;
    RenderFrame scaled_;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace eng
