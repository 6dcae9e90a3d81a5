#pragma once
// Typed text for the one field that takes it at a time: while a field has asked for it, the
// platform turns the keyboard's text (SDL's text input, which composes Korean and other
// scripts; in the browser the page's keyboard) into UTF-8 and the editing keys into counts.
// The field takes what came since its last look once a frame.
#include <string>

namespace eng {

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

    // The platform's (and the tests') way in; ignored while no field is active.
    static void InjectText(const std::string& utf8);
    static void InjectBackspace();
    static void InjectSubmit();

private:
    static inline bool active_ = false;
    static inline Typed pending_;
};

}  // namespace eng
