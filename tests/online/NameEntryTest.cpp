// The rename field: typed text, Backspace by whole characters, the 16-character limit, Return
// handing the name on, and the text the keyboard is still composing.
#include "engine/Engine.h"
#include "engine/TextInput.h"
#include "engine/ui/Text.h"
#include "online/NameEntry.h"
#include "support/EngineTest.h"

namespace {

class NameEntryTest : public testsupport::EngineTest {
protected:
    void Open() {
        LoadScene("Names", [this] {
            eng::SceneObject* obj = eng::CreateObject("Field");
            field = obj->AddComponent<eng::Text>();
            entry = obj->AddComponent<NameEntry>();
            entry->m_tField = field;
            entry->m_onSubmit = [this](const std::string& name) { submitted = name; };
        });
    }
    eng::Text* field = nullptr;
    NameEntry* entry = nullptr;
    std::string submitted;
};

TEST_F(NameEntryTest, TypedTextBackspaceAndReturn) {
    Open();
    ASSERT_TRUE(eng::TextInput::active());
    entry->SetName("하늘");
    eng::TextInput::InjectBackspace();
    eng::TextInput::InjectText("별 Runner\x01");  // a control character is never taken
    Frames(1);
    EXPECT_EQ(entry->name(), "하별 Runner");
    EXPECT_EQ(field->text(), "하별 Runner|");
    eng::TextInput::InjectText("abcdefghijklmnop");
    eng::TextInput::InjectSubmit();
    Frames(1);
    EXPECT_EQ(entry->name(), "하별 Runnerabcdefg") << "16 characters at most";
    EXPECT_EQ(submitted, entry->name());
    // A syllable the keyboard is still composing shows after the name, replaced as it grows,
    // and becomes part of it only once typed.
    entry->SetName("하");
    eng::TextInput::InjectComposing("ㄴ");
    Frames(1);
    EXPECT_EQ(field->text(), "하ㄴ") << "in the caret's place";
    eng::TextInput::InjectComposing("늘");
    Frames(1);
    EXPECT_EQ(field->text(), "하늘");
    EXPECT_EQ(entry->name(), "하");
    eng::TextInput::InjectComposing("");
    eng::TextInput::InjectText("늘");
    Frames(1);
    EXPECT_EQ(field->text(), "하늘|");
    EXPECT_EQ(entry->name(), "하늘");
    eng::Destroy(&entry->sceneObject());
    Frames(1);
    EXPECT_FALSE(eng::TextInput::active()) << "the keyboard's text stops with the field";
}

}  // namespace
