// What the browser build's page may ask the running game (tests/web drives the page through
// them): which scene is up, where an object is, what a text reads, and whether music plays. Read-only: nothing here
// changes the game.
#if defined(__EMSCRIPTEN__)
#include <SDL_mixer.h>
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "bot/SceneReading.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "ui/settings/FirstRunCard.h"

namespace {
std::string& Answer() {
    static std::string answer;  // valid until the next call, as the page copies it at once
    return answer;
}
}  // namespace

extern "C" {

// The active scene's name.
EMSCRIPTEN_KEEPALIVE const char* minigames_scene() {
    Answer() = eng::SceneManager::GetActiveScene().name();
    return Answer().c_str();
}

// An active UI object of that name as JSON: its centre in game-screen pixels (origin at the
// bottom-left), the game screen's size, whether a finger could press it now (as the
// autoplayer judges: a button, interactable, uncovered, no fade over the scene, or the
// first-run card's, which opens over the still covered stage) and a slider's value; "null"
// when there is none.
EMSCRIPTEN_KEEPALIVE const char* minigames_locate(const char* name) {
    eng::SceneObject* object = eng::Find(name);
    if (object == nullptr || !object->activeInHierarchy() || object->GetComponent<eng::RectTransform>() == nullptr) {
        Answer() = "null";
        return Answer().c_str();
    }
    const eng::Vec2 centre = scenekit::ScreenCenter(*object);
    const eng::Slider* slider = object->GetComponent<eng::Slider>();
    const bool pressable = (bot::SceneRevealed() || FirstRunCard::Current() != nullptr) && bot::Pressable(*object);
    char json[192];
    std::snprintf(json, sizeof json,
                  R"({"x":%.1f,"y":%.1f,"screenWidth":%d,"screenHeight":%d,"pressable":%s,"value":%s})", centre.x,
                  centre.y, eng::Screen::width(), eng::Screen::height(), pressable ? "true" : "false",
                  slider != nullptr ? std::to_string(slider->value()).c_str() : "null");
    Answer() = json;
    return Answer().c_str();
}

// What the text of an active object of that name reads; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* minigames_text(const char* name) {
    const eng::SceneObject* object = eng::Find(name);
    const eng::Text* text = object != nullptr ? object->GetComponent<eng::Text>() : nullptr;
    Answer() = text != nullptr && object->activeInHierarchy() ? text->text() : "";
    return Answer().c_str();
}

// 1 while SDL_mixer plays a music stream (the Ogg Vorbis music opened and decoding), else 0.
EMSCRIPTEN_KEEPALIVE int minigames_music_playing() { return Mix_PlayingMusic(); }

}  // extern "C"
#endif
