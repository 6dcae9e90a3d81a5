#include "engine/internal/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

namespace eng {
namespace {

void FitToDisplay(int gameWidth, int gameHeight, int& w, int& h) {
    SDL_Rect usable{0, 0, gameWidth / 2, gameHeight / 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float scale = std::min(usable.w / static_cast<float>(gameWidth), usable.h / static_cast<float>(gameHeight)) *
                        SdlWindow::kDisplayShare;
    w = std::max(1, static_cast<int>(gameWidth * scale));
    h = std::max(1, static_cast<int>(gameHeight * scale));
}

}  // namespace

std::shared_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int gameWidth, int gameHeight,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    int w = 0, h = 0;
    FitToDisplay(gameWidth, gameHeight, w, h);
    SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (win == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(win, std::max(1, gameWidth / 8), std::max(1, gameHeight / 8));
    return std::shared_ptr<SdlWindow>(new SdlWindow(win));
}

SdlWindow::~SdlWindow() {
    SDL_EnableScreenSaver();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

// Leaving full screen, SDL restores the window only as far as the window manager does; with
// none (or one that forgets), the window keeps the display's size in SDL's books while the
// screen shows it at its old size, and the picture is drawn for the larger one. So the size
// and place are put back by hand, which also brings the renderer's output size back.
void SdlWindow::ToggleFullscreen() {
    if (!fullscreen()) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    if (windowed_.w <= 0 || windowed_.h <= 0) return;
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

void SdlWindow::Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

}  // namespace eng
