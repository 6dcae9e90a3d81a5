#pragma once
// Draws frames into the window, letterboxed: the game screen keeps its aspect, centred,
// with black bars. With a GPU behind SDL's renderer (vsync on) SDL draws the quads; textures
// are uploaded on first use and again, in the changed region only, after Texture::Apply.
// Without one (no GPU device, or an OpenGL the processor draws) SDL would draw them several
// times slower than the engine's software renderer, so no SDL renderer is made at all: the
// engine draws the frame into the window's own pixels (SdlSoftwarePresenter).
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/internal/Letterbox.h"
#include "engine/internal/RenderBackend.h"

namespace eng {

class SdlSoftwarePresenter;
class SdlWindow;

class SdlRenderBackend : public RenderBackend {
public:
    // Who draws the quads. Automatic: SDL where a GPU is behind its renderer, else the engine.
    enum class Drawing { Automatic, Sdl, Engine };
    // The automatic choice for a renderer (SDL_RendererInfo flags; the OpenGL renderer's name
    // if it is OpenGL): the engine for SDL's software renderer and for an OpenGL that the
    // processor draws (Mesa's llvmpipe, softpipe and swrast, SwiftShader, Windows' GDI
    // Generic; llvmpipe is what Xvfb gets).
    static Drawing AutomaticFor(Uint32 rendererFlags, const std::string& openGlName);
    // Whether a device folder (`/dev` on Linux) shows a GPU: a DRM node, NVIDIA's control
    // node or WSL's GPU bridge. Without one any OpenGL is drawn by the processor, and merely
    // making its renderer to find that out costs a tenth of a second and tens of MiB (Mesa's
    // LLVM), so the automatic choice goes straight to the software renderer. Elsewhere than
    // Linux the answer is always yes and the renderer's name decides.
    static bool GpuDevicePresent(const std::string& deviceDir);

    // Null with `error` set when the window cannot be drawn into. Drawing::Sdl makes SDL's
    // renderer whatever is behind it (its software renderer without a GPU).
    static std::unique_ptr<SdlRenderBackend> Create(std::shared_ptr<SdlWindow> window, std::string& error,
                                                    Drawing drawing = Drawing::Automatic);
    ~SdlRenderBackend() override;

    void Draw(const RenderFrame& frame) override;
    void Show() override;
    // Whether Draw also shows the frame (the default); the host turns it off and shows each
    // frame at its deadline.
    void ShowOnDraw(bool on) { showOnDraw_ = on; }
    // SDL's name for its renderer, with the OpenGL renderer's name where it is OpenGL;
    // "software" where the engine draws.
    const std::string& rendererName() const { return name_; }
    Drawing drawing() const { return presenter_ ? Drawing::Engine : Drawing::Sdl; }
    // A pixel of the last frame at a game-screen point, read back from the window. Reliable
    // where the engine draws and with SDL's software renderer (the tests); a GPU's back
    // buffer is undefined after present.
    Color ReadPixel(int x, int y) const;

private:
    // No renderer: the engine draws.
    SdlRenderBackend(std::shared_ptr<SdlWindow> window, SDL_Renderer* renderer);
    void DrawQuads(const RenderFrame& frame, const Letterbox& box);
    SDL_Texture* Upload(const Texture& texture);
    void Flush(SDL_Texture* texture);
    Letterbox OutputBox(int gameWidth, int gameHeight) const;
    // When the device loses its textures (SDL_RENDER_DEVICE_RESET, _TARGETS_RESET) every
    // texture is uploaded again; when the window is uncovered or resized (SDL_WINDOWEVENT_EXPOSED,
    // _SIZE_CHANGED) the engine's picture is drawn and shown whole again.
    static int WatchResets(void* self, SDL_Event* e);

    std::shared_ptr<SdlWindow> window_;
    SDL_Renderer* renderer_;  // null where the engine draws
    std::string name_;
    std::shared_ptr<char> alive_;  // textures' deleters check it: the renderer frees them all
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<uint8_t> staging_;
    std::unique_ptr<SdlSoftwarePresenter> presenter_;  // set when the engine draws the quads
    int lastWidth_ = 1, lastHeight_ = 1;
    bool showOnDraw_ = true;
};

}  // namespace eng
