/*
 * Opens a resizable window fitted to the first display and closes it again. Open starts SDL's
 * video and event subsystems, and the destructor releases them after destroying the window, so the
 * two calls stay paired. Failures return null with the reason in error.
 */
#include "engine/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

namespace eng {
namespace {

void FitToDisplay(int gameWidth, int gameHeight, int& w, int& h) {
    // Half the game size stands in if the display query fills in nothing.
    SDL_Rect usable{0, 0, gameWidth / 2, gameHeight / 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The smaller ratio keeps the aspect: 1920x1080 on a usable 1600x1000 gives 0.833, not 0.926,
    // before kDisplayShare.
    const float scale = std::min(usable.w / static_cast<float>(gameWidth), usable.h / static_cast<float>(gameHeight)) *
                        SdlWindow::kDisplayShare;
    w = std::max(1, static_cast<int>(gameWidth * scale));
    h = std::max(1, static_cast<int>(gameHeight * scale));
}

}  // namespace

std::shared_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int gameWidth, int gameHeight, std::string& error) {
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
        // No SdlWindow exists yet to do this in its destructor.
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

void SdlWindow::ToggleFullscreen() { SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP); }

// In window units; on high-DPI displays the renderer's output can have more pixels.
void SdlWindow::Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

}  // namespace eng
