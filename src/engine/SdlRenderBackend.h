#pragma once
// Draws frames into the window with SDL's accelerated renderer (vsync on; SDL's software
// renderer where no accelerated one exists), letterboxed: the game screen keeps its aspect,
// centred, with black bars. Textures are uploaded on first use and again, in the changed
// region only, after Texture::Apply.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Letterbox.h"
#include "engine/RenderBackend.h"

namespace eng {

class SdlWindow;

class SdlRenderBackend : public RenderBackend {
public:
    // Null with `error` set when no renderer can be made for the window.
    static std::unique_ptr<SdlRenderBackend> Create(std::shared_ptr<SdlWindow> window, std::string& error);
    ~SdlRenderBackend() override;

    void Draw(const RenderFrame& frame) override;
    const char* rendererName() const;
    // A pixel of the last frame at a game-screen point, read back from the window. Reliable
    // with SDL's software renderer (the tests); a GPU's back buffer is undefined after present.
    Color ReadPixel(int x, int y) const;

private:
    SdlRenderBackend(std::shared_ptr<SdlWindow> window, SDL_Renderer* renderer);
    SDL_Texture* Upload(const Texture& texture);
    void Flush(SDL_Texture* texture);
    Letterbox OutputBox(int gameWidth, int gameHeight) const;
    // When the device loses its textures (SDL_RENDER_DEVICE_RESET, _TARGETS_RESET) every
    // texture is uploaded again.
    static int WatchResets(void* self, SDL_Event* e);

    std::shared_ptr<SdlWindow> window_;
    SDL_Renderer* renderer_;
    std::shared_ptr<char> alive_;  // textures' deleters check it: the renderer frees them all
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<uint8_t> staging_;
    int lastWidth_ = 1, lastHeight_ = 1;
};

}  // namespace eng
