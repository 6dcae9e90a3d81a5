#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontFamily.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace {

using namespace eng;
using testsupport::SameColor;

class TextTest : public testsupport::UiTest {
protected:
    Text* AddText(const char* s, TextAnchor a) {
        auto* t = AddRect("Label", canvas(), {0, 0}, {600, 200}).sceneObject().AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(80);
        t->SetAlignment(a);
        return t;
    }
    // Columns of the rectangle (600 wide around the centre) that hold lit pixels.
    void LitColumns(int& first, int& last) {
        SoftwareRenderBackend& f = Draw();
        first = 10000;
        last = -1;
        for (int x = 540 - 300; x < 540 + 300; ++x) {
            for (int y = 960 - 100; y < 960 + 100; y += 2) {
                if (f.PixelAt(x, y).r > 0.3f) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
    }
};

TEST_F(TextTest, DrawsInItsColourWhereItsAlignmentSaysAndRendersOnlyOnChange) {
    Text* t = AddText("HELLO", TextAnchor::MiddleLeft);
    t->SetColor({1, 0, 0});
    int first = 0, last = 0;
    LitColumns(first, last);
    ASSERT_GE(last, 0) << "nothing drawn";
    EXPECT_LT(first, 540 - 280);  // left-aligned
    EXPECT_LT(last, 540);
    EXPECT_EQ(t->renderCount(), 1);
    t->SetColor({1, 0, 0, 0.5f});  // a fade does not render again
    t->SetAlignment(TextAnchor::MiddleRight);
    LitColumns(first, last);
    EXPECT_EQ(t->renderCount(), 2);  // the alignment did
    EXPECT_GT(first, 540);
    EXPECT_GT(last, 540 + 280);
    Draw();
    EXPECT_EQ(t->renderCount(), 2);
    t->SetText("HELLO!");
    Draw();
    EXPECT_EQ(t->renderCount(), 3);
}

TEST_F(TextTest, LongTextWrapsAtTheRectangleWidth) {
    Text* t = AddText("one two three four five six seven", TextAnchor::UpperCenter);
    const Texture* tex = t->Rendered(1.0f, 600);
    ASSERT_NE(tex, nullptr);
    EXPECT_LE(tex->width(), 600);
    EXPECT_GT(tex->height(), 2 * 80);  // more than one line
    t->SetText("");
    EXPECT_EQ(t->Rendered(1.0f, 600), nullptr);
}

// Shrink-to-fit: a text too big for its box steps down until it fits, never below its least
// size; a single-line text never wraps, and a long one shrinks instead.
TEST_F(TextTest, ShrinkToFitKeepsToTheBoxAndToTheLeastSize) {
    const struct {
        const char* text;
        bool singleLine;
        int least;
        bool shrinks;
        bool fits;
    } cases[] = {
        {"HELLO", false, 40, false, true},                              // fits as it is
        {"one two three four five six seven", false, 40, true, true},   // three lines in a two-line box
        {"one two three four five six seven", false, 76, true, false},  // the least size comes first
        {"12345678901234567890", true, 20, true, true},                 // one line, smaller
        {"12345678901234567890", true, 0, false, false},                // one line, too wide: no shrink asked
    };
    for (const auto& c : cases) {
        Text* t = AddText(c.text, TextAnchor::MiddleCenter);
        t->SetSingleLine(c.singleLine);
        t->SetShrinkToFit(c.least);
        const Texture* tex = t->Rendered(1.0f, 600);
        ASSERT_NE(tex, nullptr) << c.text;
        const int size = static_cast<int>(t->renderedFontSize());
        EXPECT_EQ(size < 80, c.shrinks) << c.text << " at " << size;
        EXPECT_GE(size, c.least) << c.text;
        EXPECT_EQ(Text::FitsBox(size, t->fontStyle(), tex->width(), tex->height(), 600, 200), c.fits) << c.text;
        if (c.singleLine) {
            EXPECT_LT(tex->height(), 2 * size) << c.text << ": one line";
        }
        t->sceneObject().SetActive(false);
    }
}

// Under a frame's text budget the texts of a new screen come over several frames, at least
// one a frame; a text waiting for its turn keeps its last picture; a captured picture has them
// all at once, and the limit stays as it was set.
TEST_F(TextTest, ABudgetSpreadsNewTextsOverFramesButAPictureHasThemAll) {
    TextBudget& budget = RenderSystem::Get().textBudget();
    budget.SetLimit(std::chrono::nanoseconds(1));  // every rendering takes longer: one a frame
    std::vector<Text*> texts;
    for (const char* s : {"ONE", "TWO", "THREE"}) texts.push_back(AddText(s, TextAnchor::MiddleCenter));
    auto rendered = [&] {
        int n = 0;
        for (const Text* t : texts) n += t->renderCount();
        return n;
    };
    for (int frame = 1; frame <= 3; ++frame) {
        RenderSystem::Get().BuildFrame();
        EXPECT_EQ(rendered(), frame) << "frame " << frame;
    }
    const size_t allDrawn = RenderSystem::Get().BuildFrame().quads.size();
    EXPECT_EQ(rendered(), 3);
    // Two changes: the second waits its turn, drawn meanwhile from its old picture.
    texts[0]->SetText("UNO");
    texts[2]->SetText("TRES");
    EXPECT_EQ(RenderSystem::Get().BuildFrame().quads.size(), allDrawn);
    EXPECT_EQ(rendered(), 4);
    RenderSystem::Get().BuildFrame();
    EXPECT_EQ(rendered(), 5);

    texts.push_back(AddText("FIVE", TextAnchor::MiddleCenter));
    texts.push_back(AddText("SIX", TextAnchor::MiddleCenter));
    const std::filesystem::path picture = std::filesystem::temp_directory_path() / "text-budget-capture.png";
    ASSERT_TRUE(RenderSystem::Get().Capture(picture.string()));
    std::filesystem::remove(picture);
    EXPECT_EQ(rendered(), 7) << "a picture renders every text";
    EXPECT_EQ(budget.limit(), std::chrono::nanoseconds(1));

    // The frame a scene is entered in leaves its new texts to the frames after it.
    texts[1]->SetText("DOS");
    RenderSystem::Get().SceneLoaded();
    RenderSystem::Get().BuildFrame();
    EXPECT_EQ(rendered(), 7) << "the entry frame renders no text";
    RenderSystem::Get().BuildFrame();
    EXPECT_EQ(rendered(), 8);

    budget.SetLimit({});
    RenderSystem::Get().SceneLoaded();
    for (Text* t : texts) t->SetText(t->text() + "!");
    RenderSystem::Get().BuildFrame();
    EXPECT_EQ(rendered(), 13) << "no limit: every text in the frame, an entry frame's too";
}

// A player's name in any script is seen, in every session's family: every character draws
// pixels, in its own letter where a face has one (Greek, Cyrillic, the Latin of Europe and
// Vietnam) and as the replacement box where none has (Thai, Devanagari), so that a name never
// shows as nothing and its length reads.
TEST_F(TextTest, NamesInEveryScriptDrawEveryCharacter) {
    const std::string session = FontFamily::Current();
    Text* t = AddText("", TextAnchor::MiddleCenter);
    auto picture = [&](const std::string& text) {
        t->SetText(text);
        const Texture* tex = t->Rendered(1.0f, 600);
        return tex != nullptr ? std::make_pair(tex->width(), tex->GetPixels())
                              : std::make_pair(0, std::vector<Color>{});
    };
    auto lit = [](const std::vector<Color>& pixels) {
        return std::count_if(pixels.begin(), pixels.end(), [](const Color& c) { return c.a > 0.5f; });
    };
    const struct {
        const char* name;
        bool letters;  // drawn in letters of its own, not boxes
    } names[] = {
        {"Иван Петров", true}, {"Γιώργος", true},  {"Łukasz Żółć", true}, {"Nguyễn Thị", true}, {"Đặng Ξ Жо", true},
        {"สมชาย", false},      {"देवनागरी", false}, {"Zoë Ана", true},     {"성공 Ана", true},   {"김민준 ㅂ", true},
    };
    for (const char* family : {FontFamily::kDefault, "NanumSquareRound"}) {
        FontFamily::Set(family);
        const auto box = picture("\u0E01");  // Thai: in no face
        ASSERT_GT(lit(box.second), 0) << family << ": the replacement box draws";
        for (const auto& n : names) {
            const std::string name = n.name;
            for (size_t at = 0; at < name.size();) {
                size_t end = at + 1;
                while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
                const std::string character = name.substr(at, end - at);
                at = end;
                if (character == " ") continue;
                const auto drawn = picture(character);
                EXPECT_GT(lit(drawn.second), 0) << family << ": " << character << " of " << name;
                if (n.letters) {
                    EXPECT_NE(drawn, box) << family << ": " << character << " of " << name << " is a box";
                }
            }
        }
    }
    FontFamily::Set(session);
}

}  // namespace
