/*
 * Edits a UTF-8 name by whole code points, so that a multi-byte letter is not cut in half. Text
 * input runs from enabling to disabling; in between, Update takes what was typed, changes the
 * name, redraws it and calls the submit handler last.
 */
#include "online/NameEntry.h"

#include "engine/TextInput.h"
#include "engine/ui/Text.h"

namespace {
size_t Characters(const std::string& utf8) {
    size_t count = 0;
    // Counts the bytes that do not have the continuation form 10xxxxxx: "a비" has four bytes, two
    // of which begin a character, so it counts as 2.
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

void DropLastCharacter(std::string& utf8) {
    if (utf8.empty()) return;
    size_t cut = utf8.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
    utf8.erase(cut);
}

// Appends whole characters while the name has room.
void AppendWithin(std::string& name, const std::string& typed, size_t limit) {
    size_t at = 0;
    while (at < typed.size() && Characters(name) < limit) {
        size_t end = at + 1;
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
        const std::string character = typed.substr(at, end - at);
        // Control characters, such as tab or delete, are skipped and use up no room.
        if (static_cast<unsigned char>(character[0]) >= 0x20 && character != "\x7f") name += character;
        at = end;
    }
}
}  // namespace

void NameEntry::SetName(std::string name) {
    name_ = std::move(name);
    Draw();
}

void NameEntry::OnEnable() {
    eng::TextInput::Begin();
    Draw();
}

void NameEntry::OnDisable() { eng::TextInput::End(); }

void NameEntry::Update() {
    eng::TextInput::Typed typed = eng::TextInput::Take();
    // Composition can change with nothing typed yet, and the field must still be redrawn.
    const bool composed = composing_ != eng::TextInput::composing();
    if (typed.text.empty() && typed.backspaces == 0 && !typed.submitted && !composed) return;
    // Backspaces go first, so a full name can lose a letter and gain another in the same frame.
    for (int i = 0; i < typed.backspaces; ++i) DropLastCharacter(name_);
    AppendWithin(name_, typed.text, kMaxCharacters);
    Draw();
    if (typed.submitted && m_onSubmit) m_onSubmit(name_);
}

void NameEntry::Draw() {
    composing_ = eng::TextInput::composing();
    // A syllable being composed stands where the caret is: a caret beside a Korean consonant
    // would read as its vowel (ㅂ| as 비).
    if (eng::Text* field = m_tField.get()) field->SetText(name_ + (composing_.empty() ? "|" : composing_));
}
