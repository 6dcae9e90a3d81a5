#include "engine/TextInput.h"

#include <SDL.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

namespace {
// SDL's text input raises no keyboard on a phone's browser: the page's hidden field does.
EM_JS(void, ShowPageKeyboard, (int shown), {
    if (Module.keyboard) Module.keyboard.show(shown != 0);
});
}  // namespace
#endif

namespace eng {
namespace {
void ShowKeyboard(bool shown) {
#if defined(__EMSCRIPTEN__)
    ShowPageKeyboard(shown ? 1 : 0);
#else
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (shown)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
#endif
}
}  // namespace

void TextInput::Begin() {
    active_ = true;
    pending_ = {};
    composing_.clear();
    ShowKeyboard(true);
}

void TextInput::End() {
    active_ = false;
    pending_ = {};
    composing_.clear();
    ShowKeyboard(false);
}

TextInput::Typed TextInput::Take() {
    Typed typed = std::move(pending_);
    pending_ = {};
    return typed;
}

void TextInput::AddOpener(SceneObject& object) {
    std::erase_if(openers_, [](const Ref<SceneObject>& opener) { return opener.get() == nullptr; });
    openers_.emplace_back(&object);
}

// The openers' own rectangles, not a walk of the whole interface: the page asks between two
// frames, and laying the whole tree out there would get ahead of the frame's own walk.
bool TextInput::OpensAt(Vec2 screenPoint) {
    for (const Ref<SceneObject>& opener : openers_) {
        const SceneObject* object = opener.get();
        const RectTransform* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
        if (rect != nullptr && object->activeInHierarchy() && rect->Contains(screenPoint)) return true;
    }
    return false;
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

void TextInput::InjectComposing(const std::string& utf8) {
    if (active_) composing_ = utf8;
}

}  // namespace eng
