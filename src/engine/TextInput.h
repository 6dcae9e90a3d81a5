#pragma once
// Typed text for the one field that takes it at a time: while a field has asked for it, the
// platform turns the keyboard's text (SDL's text input, which composes Korean and other
// scripts; in the browser the page's own text field, which raises a phone's keyboard) into
// UTF-8 and the editing keys into counts. The field takes what came since its last look once a
// frame.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class SceneObject;

// UTF-8 text, Backspace presses beyond it and whether Return was pressed.
struct TypedText {
    std::string text;
    int backspaces = 0;
    bool submitted = false;
};

class TextInput {
public:
    // Starts and stops the platform's text input (a phone shows its keyboard meanwhile).
    static void Begin();
    static void End();
    static bool active() { return active_; }

    using Typed = TypedText;
    // What was typed since the last call.
    static Typed Take();
    // What the keyboard is composing and has not typed yet (a Korean syllable being built):
    // shown after the text, replaced as it grows, empty once typed.
    static const std::string& composing() { return composing_; }

    // An object a tap on which opens a text field, or is the open one. A phone's browser shows
    // its keyboard only for a field focused inside the tap itself, before the game's next frame
    // sees the tap: the page asks OpensAt there and then (web/page.js).
    static void AddOpener(SceneObject& object);
    // Whether this game-screen point lies on an active opener.
    static bool OpensAt(Vec2 screenPoint);

    // The platform's (and the tests') way in; ignored while no field is active.
    static void InjectText(const std::string& utf8);
    static void InjectBackspace();
    static void InjectSubmit();
    static void InjectComposing(const std::string& utf8);

private:
    static inline bool active_ = false;
    static inline Typed pending_;
    static inline std::string composing_;
    static inline std::vector<Ref<SceneObject>> openers_;
};

}  // namespace eng
