#include "engine/TextInput.h"

#include <SDL.h>

namespace eng {

void TextInput::Begin() {
    active_ = true;
    pending_ = {};
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
}

void TextInput::End() {
    active_ = false;
    pending_ = {};
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}

TextInput::Typed TextInput::Take() {
    Typed typed = std::move(pending_);
    pending_ = {};
    return typed;
}

void TextInput::InjectText(const std::string& utf8) {
    if (active_) pending_.text += utf8;
}

// A Backspace removes what was typed but not yet taken first, a whole character at a time.
void TextInput::InjectBackspace() {
    if (!active_) return;
    std::string& text = pending_.text;
    if (text.empty()) {
        ++pending_.backspaces;
        return;
    }
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
}

void TextInput::InjectSubmit() {
    if (active_) pending_.submitted = true;
}

}  // namespace eng
