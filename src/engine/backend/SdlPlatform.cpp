/*
 * Drains SDL's event queue at the start of a frame and turns the events it knows into calls on
 * Input, TextInput and the engine. PollEvents feeds Events::Handle, which passes window, key and
 * finger events on to their own functions; these keep the pause and minimised flags and the finger
 * table on the platform. Positions go through a letterbox worked out from the window's present
 * size. In browser builds the page also calls the exported C functions at the end, which reach the
 * same text input.
 */
#include "engine/backend/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <type_traits>

#include "engine/Input.h"
#include "engine/TextInput.h"
#include "engine/internal/SdlWindow.h"
#include "engine/render/Screen.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace eng {

// The header stores finger ids as int64_t because it does not include SDL. With another type here,
// ids would be converted silently and might no longer match.
static_assert(std::is_same_v<SDL_FingerID, int64_t>, "finger ids are kept as SDL gives them");

// Nested in the class so that its functions can reach the private members of the platform passed
// as self.
struct SdlPlatform::Events {
    static void Handle(SdlPlatform& self, const SDL_Event& e);
    static void Window(SdlPlatform& self, const SDL_WindowEvent& e);
    static void Finger(SdlPlatform& self, const SDL_TouchFingerEvent& e);
    static void Key(SdlPlatform& self, const SDL_KeyboardEvent& e);
};

SdlPlatform::SdlPlatform(std::shared_ptr<SdlWindow> window) : window_(std::move(window)) {}

void SdlPlatform::BeginFrame() {
    // EngineHost::Step also calls PollEvents on its own while the window is minimised; that is how
    // the event that restores it gets read.
    PollEvents();
    ApplySleepRequest();
}

void SdlPlatform::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Events::Handle(*this, e);
}

Letterbox SdlPlatform::letterbox() const {
    int w = 1, h = 1;
    window_->Size(w, h);
    // Worked out afresh on each call, so resizing or switching to full screen leaves no old
    // mapping behind.
    return Letterbox::Fit(w, h, Screen::width(), Screen::height());
}

Vec2 SdlPlatform::WindowShareToGame(Vec2 share) const {
    int w = 1, h = 1;
    window_->Size(w, h);
    // A share of (0.5, 0.5) in a 1000 x 500 window becomes the window point (500, 250), which the
    // letterbox then maps to the game screen.
    return letterbox().ToGame({share.x * static_cast<float>(w), share.y * static_cast<float>(h)});
}

void SdlPlatform::Events::Handle(SdlPlatform& self, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Engine::Current().RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            Window(self, e.window);
            break;
        case SDL_KEYDOWN:
            Key(self, e.key);
            break;
        case SDL_TEXTINPUT:
            TextInput::InjectText(e.text.text);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(self, e.tfinger);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch already arrives as a finger event, so its made-up mouse event would count it
            // twice. SDL numbers left, middle and right 1, 2 and 3; the side buttons above them
            // are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button > SDL_BUTTON_RIGHT) break;
            // Left, right, middle as games number them: 0, 1, 2.
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : (e.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
            // Mouse events carry window units, which the letterbox takes directly; finger events
            // carry fractions and go through WindowShareToGame.
            const Vec2 p = self.letterbox().ToGame({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::InjectMouseDown(button, p);
            else
                Input::InjectMouseUp(button, p);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                Input::InjectMouseMove(
                    self.letterbox().ToGame({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            }
            break;
        default:
            break;
    }
}

void SdlPlatform::Events::Window(SdlPlatform& self, const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:  // a browser tab sent to the background
            // While this is set EngineHost::Step runs no frames and only polls, until a restored,
            // maximised or shown event clears it.
            self.minimized_ = true;
            self.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The window may still be visible, so minimized_ is left alone and frames keep
            // running.
            self.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            self.minimized_ = false;
            self.SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            self.SetPaused(false);
            break;
        default:
            break;
    }
}

void SdlPlatform::SetPaused(bool paused) {
    // One user action can bring several events, such as minimising and losing focus; the engine is
    // told only when the state really changes.
    if (paused == paused_) return;
    paused_ = paused;
    Engine::Current().SetApplicationPaused(paused);
}

void SdlPlatform::Events::Key(SdlPlatform& self, const SDL_KeyboardEvent& e) {
    if (TextInput::active()) {  // a held Backspace repeats, as in any text field
        // Backspace and Return bring no SDL_TEXTINPUT event, so they are passed on from here;
        // typed characters come through Handle.
        if (e.keysym.sym == SDLK_BACKSPACE)
            TextInput::InjectBackspace();
        else if (e.keysym.sym == SDLK_RETURN || e.keysym.sym == SDLK_KP_ENTER)
            TextInput::InjectSubmit();
    }
    // Below this a held key counts once; repeats would flip full screen back and forth and call
    // the Escape hook again and again.
    if (e.repeat != 0) return;
    if (e.keysym.sym == SDLK_F11)
        self.window_->ToggleFullscreen();
    else if (e.keysym.sym == SDLK_ESCAPE && self.onEscape_)
        self.onEscape_();
}

void SdlPlatform::Events::Finger(SdlPlatform& self, const SDL_TouchFingerEvent& e) {
    Input::SetTouchSupported(true);
    const Vec2 p = self.WindowShareToGame({e.x, e.y});
    if (e.type == SDL_FINGERDOWN) {
        Input::InjectTouchDown(self.FingerId(e.fingerId, true), p);
        return;
    }
    const int id = self.FingerId(e.fingerId, false);
    if (id < 0) return;  // a finger that went down before the window saw it
    if (e.type == SDL_FINGERMOTION) {
        Input::InjectTouchMove(id, p);
    } else {
        Input::InjectTouchUp(id, p);
        // Frees the small id for the next finger. Without this, fingers_ would grow with every
        // touch and the ids would keep climbing.
        self.ReleaseFinger(e.fingerId);
    }
}

int SdlPlatform::FingerId(int64_t finger, bool add) {
    // A finger already in the table keeps its id even when add is true, so a second down event
    // makes no second entry.
    for (const auto& [sdl, id] : fingers_) {
        if (sdl == finger) return id;
    }
    if (!add) return -1;
    int id = 0;  // the smallest id not in use, as touch screens number fingers
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    // With ids 0 and 1 down, lifting 0 and touching again gives 0, not 2.
    fingers_.emplace_back(finger, id);
    return id;
}

void SdlPlatform::ReleaseFinger(int64_t finger) {
    std::erase_if(fingers_, [finger](const auto& f) { return f.first == finger; });
}

void SdlPlatform::ApplySleepRequest() {
    const int wanted = Screen::neverSleep() ? 1 : 0;
    // sleepState_ starts at -1, so the first frame applies the request whichever way it stands.
    // That matters for 0 too, since SDL starts with the screen saver disabled.
    if (wanted == sleepState_) return;
    sleepState_ = wanted;
    if (wanted != 0)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace eng

#if defined(__EMSCRIPTEN__)
// The page's text field (web/page.js) and the game's: the page asks, inside a tap, whether it
// opens a field, and hands over what its field takes. Called between frames, on the game's thread.
extern "C" {

// x, y: the tap in fractions of the canvas from its top-left corner.
EMSCRIPTEN_KEEPALIVE int minigames_keyboard_opens_at(float x, float y) {
    const eng::SdlPlatform* platform = eng::Engine::Current().GetSystem<eng::SdlPlatform>();
    // Without a platform system in the engine the answer is 0, and the page opens no field.
    return platform != nullptr && eng::TextInput::OpensAt(platform->WindowShareToGame({x, y})) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void minigames_keyboard_text(const char* utf8) { eng::TextInput::InjectText(utf8); }

EMSCRIPTEN_KEEPALIVE void minigames_keyboard_composing(const char* utf8) { eng::TextInput::InjectComposing(utf8); }

// 1: Backspace; 2: Return.
EMSCRIPTEN_KEEPALIVE void minigames_keyboard_key(int key) {
    // Other key codes do nothing.
    if (key == 1) eng::TextInput::InjectBackspace();
    if (key == 2) eng::TextInput::InjectSubmit();
}

}  // extern "C"
#endif
