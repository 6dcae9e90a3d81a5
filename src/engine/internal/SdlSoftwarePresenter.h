#pragma once
// Shows frames in a window without a GPU. SDL's own software renderer blends every quad
// itself and takes several times longer than the engine's, so here the engine's software
// renderer draws the frame straight into the window's own pixels (SDL's window surface, in
// the window's layout: most are BGRA, and red and blue trade places as the frame is drawn),
// and SDL only hands them to the display. No picture of the engine's, no SDL renderer and no
// texture stand in between: one frame's pixels in memory, and no copy of them per frame.
// The frame is drawn at the size of the letterboxed area, every quad scaled (fewer pixels to
// fill when the window is smaller than the game screen, a sharp picture when it is larger);
// the game screen keeps its size, so layout and input are unchanged. The window keeps its
// pixels between frames, so only the bands of rows where the frame changed are drawn again
// and handed to the display (DirtyBands); a frame like the one before costs nothing.
// In the browser SDL's window surface has the canvas's CSS size while the canvas holds the
// device's pixels (two or three to a CSS pixel on a phone): there the frame is drawn into a
// picture of the canvas's pixel size (at most three quarters of the game screen across, the
// browser stretching it beyond), and the page's canvas shows it whole.
#include <SDL.h>

#include <vector>

#include "engine/Math.h"
#include "engine/internal/DirtyBands.h"
#include "engine/internal/RenderFrame.h"
#include "engine/internal/SoftwareRenderBackend.h"

namespace eng {

class SdlSoftwarePresenter {
public:
    // Nearest texels throughout: filtering the magnified backgrounds cost about 5 ms of CPU a
    // frame at 918 x 1632 (Game1: 4.5 -> 10 ms), twice the frame, on exactly the machines that
    // have no GPU, for a difference hard to see at phone size. Screenshots filter.
    explicit SdlSoftwarePresenter(SDL_Window* window) : window_(window), changes_(SoftwareRenderBackend::kBandRows) {
        software_.UseFiltering(false);
    }
    ~SdlSoftwarePresenter();
    SdlSoftwarePresenter(const SdlSoftwarePresenter&) = delete;
    SdlSoftwarePresenter& operator=(const SdlSoftwarePresenter&) = delete;

    // The window's size in pixels; false when it has no pixels to draw into.
    bool OutputSize(int& width, int& height) const;
    // Draws the frame into `area` (window pixels), black bars around it, where it changed.
    void Draw(const RenderFrame& frame, const SDL_Rect& area);
    // Hands what Draw changed to the display (nothing when nothing changed).
    void Show();
    // The next frame is drawn and shown whole (the window was uncovered).
    void Invalidate() { changes_.MarkAll(); }
    // A window pixel as last shown.
    Color ReadPixel(int x, int y) const;

private:
    const RenderFrame& FitTo(const RenderFrame& frame, int width, int height);
    void DrawChanged(SDL_Surface* surface, const RenderFrame& frame, const SDL_Rect& area);
    // The pixels frames are drawn into: the window's surface, or the browser canvas's picture.
    SDL_Surface* Target() const;

    SDL_Window* window_;
    mutable SDL_Surface* canvasPicture_ = nullptr;  // the browser's; the window's surface is SDL's
    SoftwareRenderBackend software_;
    RenderFrame scaled_;
    DirtyBands changes_;
    SDL_Surface* lastSurface_ = nullptr;
    SDL_Rect lastArea_{0, 0, 0, 0};
    std::vector<SDL_Rect> shown_;  // window rectangles to hand over at the next Show
    bool showWhole_ = false;
    bool reported_ = false;
};

}  // namespace eng
