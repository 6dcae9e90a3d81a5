#pragma once
// The desktop window: SDL's video subsystem and one portrait, resizable window, open for as
// long as anything holds it (the platform that reads its events, the renderer that draws
// into it), so they may be torn down in either order.
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

class SdlWindow {
public:
    // Sized to fit the display with the game screen's aspect; null with `error` set on failure.
    static std::shared_ptr<SdlWindow> Open(const std::string& title, int gameWidth, int gameHeight, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* get() const { return window_; }
    bool fullscreen() const;
    // Into full screen, or back into the window it was, at its own size and place.
    void ToggleFullscreen();
    // Size in window units (what mouse and touch positions are measured in).
    void Size(int& width, int& height) const;

    // Share of the display height a new window takes.
    static constexpr float kDisplayShare = 0.85f;

private:
    explicit SdlWindow(SDL_Window* w) : window_(w) {}
    SDL_Window* window_;
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;  // the window's place before it went full screen
};

}  // namespace eng
