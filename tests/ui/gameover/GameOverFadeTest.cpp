// The game-over fades of one image or one text: linear alpha over the duration, one frame
// past the end, the colour of the scene restored on request.
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"
#include "ui/gameover/UI_GameOver_FadeInOut.h"

using namespace eng;

namespace {

constexpr float kFrame = Engine::kHeadlessDelta;
const Color kEditorColour{0.9f, 0.3f, 0.2f, 0.8f};

class GameOverFadeTest : public testsupport::UiTest {
protected:
    template <typename G>
    UI_GameOver_FadeInOut& Driving(bool image) {
        SceneObject* obj = CreateObject("Faded", canvas());
        graphic = obj->AddComponent<G>();
        graphic->SetColor(kEditorColour);
        auto* fade = obj->AddComponent<UI_GameOver_FadeInOut>();
        fade->m_bImage_Text = image;
        Frames(1);
        return *fade;
    }
    float alpha() const { return graphic->color().a; }
    Graphic* graphic = nullptr;
};

TEST_F(GameOverFadeTest, FadeOutFallsLinearlyAndEndsAtExactlyZero) {
    UI_GameOver_FadeInOut& fade = Driving<Image>(true);
    EXPECT_EQ(fade.m_cDefault, kEditorColour) << "the colour is captured on creation";
    fade.FadeOut(2);
    EXPECT_NEAR(alpha(), 1 - kFrame / 2, 1e-5f) << "the first step starts from full alpha, not the editor's";
    Frames(59);
    EXPECT_NEAR(alpha(), 1 - 60 * kFrame / 2, 1e-4f);
    Frames(58);
    EXPECT_GT(alpha(), 0);
    // The step that reaches zero (summed frame times may land a hair either side of it), then
    // one more frame that settles it.
    Frames(4);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FLOAT_EQ(graphic->color().r, kEditorColour.r) << "only the alpha fades";
    Frames(5);
    EXPECT_FLOAT_EQ(alpha(), 0);
    fade.SetColor();
    EXPECT_EQ(graphic->color(), kEditorColour) << "SetColor restores the editor colour, alpha included";
}

TEST_F(GameOverFadeTest, FadeInStartsFromZeroWhateverTheAlphaAndSettlesAtOne) {
    UI_GameOver_FadeInOut& fade = Driving<Text>(false);
    graphic->SetColor({1, 1, 1, 0.5f});
    fade.FadeIn(1);
    EXPECT_NEAR(alpha(), kFrame, 1e-5f);
    Frames(30);
    EXPECT_NEAR(alpha(), 31 * kFrame, 1e-4f);
    Frames(31);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(GameOverFadeTest, TheFadeStopsWithTheTimeScale) {
    UI_GameOver_FadeInOut& fade = Driving<Image>(true);
    fade.FadeOut(2);
    Frames(30);
    const float held = alpha();
    Time::setTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(alpha(), held);
    Time::setTimeScale(1);
}

}  // namespace
