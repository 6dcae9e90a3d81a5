// Key in the code, played through taps on the keypad: the clear, both losses, keys that count
// before the count starts, repeated symbols, keys after the outcome, the bands, the layout.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/ScreenQuad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/game13/Game13Scene.h"
#include "minigames/game13/Game13_Calculator_Window.h"
#include "services/SoundMgr.h"
#include "support/GameTest.h"
#include "ui/settings/StageSettings.h"

using namespace eng;

namespace {

using Window = Game13_Calculator_Window;

// Each case loads the stage through Play, taps keypad objects found by the name "Key_" plus their
// symbol, and then reads the window's own fields. How a stage ended is read from two singletons,
// not from the window: ScenesMgr tells that the outcome was reported, DataMgr which way it went.
// Between the deciding key and the report lies kReportDelay, so the cases check Decided() first,
// move the time on, and check Reported() after.
class Game13Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game13", WithStageSettings(BuildGame13Scene));
        RegisterPlainScene("GameOver");
        StartServices();
    }
    Window* Play(int stage = 1, bool hard = false) {
        // The stage and the difficulty must be in DataMgr before LoadScene, because the code's
        // length and the bar are settled by the time Play returns.
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        SceneManager::LoadScene("Game13");
        Frames(1);
        return FindObjectOfType<Window>();
    }
    // Replaces the drawn code, so a case can ask for the symbols it needs.
    static void SetCode(Window& w, const std::vector<std::string>& code) {
        // An ASSERT in a helper leaves the helper, not the case. It keeps the loop inside both
        // lists: a stage 1 code must be given as exactly seven symbols.
        ASSERT_EQ(w.m_tText.size(), code.size());
        // Changing the shown text is enough to change the code, since the window judges a key
        // against the text at the current place.
        for (size_t i = 0; i < code.size(); ++i) w.m_tText[i]->SetText(code[i]);
    }
    void Key(const std::string& symbol) { TapUi(*Find("Key_" + symbol)); }
    // Reads the symbols off the window as it goes, so it works for a drawn code as well as for one
    // put in by SetCode.
    void KeyCode(const Window& w, size_t from = 0) {
        for (size_t i = from; i < w.m_tText.size(); ++i) Key(w.m_tText[i]->text());
    }
    // The keyed places: red, and without the dash that marks a place still to key (the cue
    // that does not rest on colour).
    static int RedSymbols(const Window& w) {
        int keyed = 0;
        for (const Text* t : w.m_tText) {
            const bool red = t->color() == Window::kKeyedColour;
            const Transform* dash = t->transform().FindChild(Window::kDashName);
            // The dash must be active exactly when the symbol is not red, so the two flags have to
            // differ: a keyed place gives red true and dash false. The null check comes first, so
            // a symbol without a dash fails here instead of crashing.
            EXPECT_TRUE(dash != nullptr && dash->sceneObject().activeSelf() != red)
                << "symbol " << t->text() << (red ? " keyed but still dashed" : " to key but not dashed");
            keyed += red ? 1 : 0;
        }
        return keyed;
    }
    static bool Reported() { return ScenesMgr::Instance()->m_bSceneChanging; }
    // Tells a loss from a clear, and means something only once Reported() is true; the cases read
    // the two in that order.
    static bool Lost() { return DataMgr::Instance()->m_bDie; }
};

TEST_F(Game13Test, TheWholeCodeKeyedInOrderClearsASecondLater) {
    Window* w = Play();
    Seconds(Window::kStartDelay);
    ASSERT_TRUE(w->m_tTimer->m_bTimering);
    KeyCode(*w);
    EXPECT_EQ(ClipStarts("Game13_Calculator_Input"), w->m_nTextCount) << "each right key clicks";
    for (int i = 0; i < w->m_nTextCount; ++i) {
        const Transform* tick = w->m_tText[static_cast<size_t>(i)]->transform().FindChild(Window::kKeyedName);
        ASSERT_NE(tick, nullptr);
        EXPECT_TRUE(tick->sceneObject().activeSelf()) << "a keyed place reads as done: " << i;
    }
    EXPECT_EQ(RedSymbols(*w), w->m_nTextCount);
    EXPECT_TRUE(w->Decided());
    EXPECT_FALSE(w->m_tTimer->m_bTimering);
    EXPECT_FALSE(Reported()) << "the clear waits a second";
    // Nothing but time passes here, so the report comes from the delay that the last right key
    // began.
    Seconds(Window::kReportDelay);
    EXPECT_TRUE(Reported());
    EXPECT_FALSE(Lost());
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_YORRI);
}

TEST_F(Game13Test, AWrongKeyLosesAtOnceAndLaterKeysChangeNothing) {
    Window* w = Play();
    // "#" is nowhere in this code, so it is wrong at whichever place it is keyed.
    SetCode(*w, {"1", "2", "3", "4", "5", "6", "7"});
    Seconds(Window::kStartDelay);
    Key("1");
    Transform& window = Find("Window")->transform();
    // The resting place is read before the wrong key, as it is the measure both for the shake and
    // for its end.
    const float restX = window.localPosition().x;
    Key("#");
    EXPECT_NE(window.localPosition().x, restX) << "the window shakes";
    EXPECT_TRUE(w->Decided());
    EXPECT_FALSE(w->m_tTimer->m_bTimering);
    Seconds(Window::kWrongShakeSeconds + 0.1f);
    EXPECT_FLOAT_EQ(window.localPosition().x, restX) << "and comes to rest";
    // Cuts off whatever the wrong key left sounding, so a clip heard below could only come from
    // the late "2".
    SoundMgr::Instance()->EffectStop();
    Key("2");  // the right key, too late
    EXPECT_EQ(w->m_iTextInd, 1);
    EXPECT_EQ(RedSymbols(*w), 1);
    EXPECT_FALSE(SoundMgr::Instance()->EffectisPlayer()) << "no clip after the outcome";
    // Together with the wait above this makes kReportDelay plus 0.1 s since the wrong key, just
    // past the moment of the report.
    Seconds(Window::kReportDelay - Window::kWrongShakeSeconds);
    EXPECT_TRUE(Reported());
    EXPECT_TRUE(Lost());
}

TEST_F(Game13Test, WithNoKeyTheTimeoutLosesAtOnceAndLaterKeysAreIgnored) {
    Window* w = Play();
    const float bar = w->m_tTimer->m_sSlider->maxValue();
    // The bar's maximum is its length in seconds and it starts to fall after kStartDelay. At stage
    // 1 it holds 5, so this stops 0.1 s short of empty and the next 0.2 s ends 0.1 s past it. The
    // timeout reports without the delay that follows a key.
    Seconds(Window::kStartDelay + bar - 0.1f);
    SoundMgr::Instance()->EffectStop();
    EXPECT_FALSE(Reported());
    Seconds(0.2f);
    EXPECT_TRUE(Reported());
    EXPECT_TRUE(Lost());
    EXPECT_TRUE(SoundMgr::Instance()->EffectisPlayer()) << "\"Fail\" sounds";
    // The right first symbol is used, so nothing but the outcome can keep it from turning red.
    Key(w->m_tText[0]->text());
    EXPECT_EQ(RedSymbols(*w), 0);
}

TEST_F(Game13Test, EachRepeatOfASymbolNeedsItsOwnPress) {
    Window* w = Play();
    // The three "5" fill places 0 to 2 and one "*" fills place 3, which leaves the index at 4. The
    // "0" fits place 5 but not place 4, so it loses. If one press took a whole run of equal
    // symbols, the index would already be 3 after the first "5".
    SetCode(*w, {"5", "5", "5", "*", "*", "0", "#"});
    Key("5");
    EXPECT_EQ(w->m_iTextInd, 1);
    EXPECT_EQ(RedSymbols(*w), 1);
    Key("5");
    Key("5");
    Key("*");
    EXPECT_EQ(w->m_iTextInd, 4);
    EXPECT_FALSE(w->Decided());
    Key("0");
    EXPECT_TRUE(w->Decided()) << "\"0\" where the second \"*\" is due";
}

TEST_F(Game13Test, KeysCountBeforeTheCountStartsAndAFullCodeThenClearsWithTheCountStill) {
    Window* w = Play(1, true);
    const double loaded = Time::time();
    KeyCode(*w);
    // Guards the case's own premise: hard mode has twelve symbols to tap and each tap takes time,
    // so if the taps outlasted kStartDelay the checks below would prove nothing about early keys.
    ASSERT_LT(Time::time() - loaded, Window::kStartDelay) << "the code was keyed before the count";
    EXPECT_TRUE(w->Decided());
    Seconds(Window::kReportDelay);
    EXPECT_TRUE(Reported());
    EXPECT_FALSE(Lost());
    EXPECT_FALSE(w->m_tTimer->m_bTimering) << "the count never starts after the clear";
}

// The numbers of every band edge are in the band-edge test; here, that the scene takes them.
TEST_F(Game13Test, TheBandsSetTheSymbolsAndTheBar) {
    struct Case {
        int stage;
        bool hard;
        int symbols;
        float seconds;
    };
    const Case cases[] = {{1, false, 7, 5}, {20, false, 10, 6}, {1, true, 12, 6}};
    for (const Case& c : cases) {
        // Each row loads the scene afresh, so the pointer must be taken again and not kept from
        // the row before.
        Window* w = Play(c.stage, c.hard);
        EXPECT_EQ(static_cast<int>(w->m_tText.size()), c.symbols) << "stage " << c.stage;
        EXPECT_FLOAT_EQ(w->m_tTimer->m_sSlider->maxValue(), c.seconds) << "stage " << c.stage;
        EXPECT_FLOAT_EQ(w->m_tTimer->m_sSlider->value(), c.seconds) << "starts full at stage " << c.stage;
    }
}

TEST_F(Game13Test, TheCodeDrawsEveryOneOfTheTwelveSymbols) {
    std::set<std::string> drawn;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        // The seed goes in before the load that draws the code. Fixed seeds give the same eight
        // codes in each run, so the case cannot pass or fail by luck.
        Random::InitState(seed);
        for (const Text* t : Play(30)->m_tText) drawn.insert(t->text());
    }
    const std::set<std::string> all(Window::kSymbolTexts.begin(), Window::kSymbolTexts.end());
    // Equality checks both ways: a symbol that is never drawn fails, and so does a drawn one that
    // is not among the twelve.
    EXPECT_EQ(drawn, all);
}

// Screen rectangles as (min, max) corners; the canvas is not rotated.
struct Box {
    Vec2 min, max;
    // Strict comparisons let boxes share an edge: spans 0 to 10 and 10 to 20 do not overlap, since
    // 10 < 10 is false.
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // Inclusive, so a symbol flush with the window's edge still counts as inside.
    bool Contains(const Box& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && o.max.x <= max.x && o.max.y <= max.y;
    }
};

Box BoxOf(SceneObject& ui) {
    const ScreenQuad q = RectTransform::Of(ui).screenQuad();
    // The corner opposite the origin. An axis may point towards smaller values, hence the min and
    // max below: an origin at y 100 with an axisV of -40 gives the span 60 to 100.
    const Vec2 far = q.origin + q.axisU + q.axisV;
    return {{std::min(q.origin.x, far.x), std::min(q.origin.y, far.y)},
            {std::max(q.origin.x, far.x), std::max(q.origin.y, far.y)}};
}

TEST_F(Game13Test, TheCodeFitsItsWindowAndNothingCoversTheCodeOrAKey) {
    Window* w = Play(30);
    Frames(1);
    const Box window = BoxOf(*Find("Window"));
    for (Text* t : w->m_tText) EXPECT_TRUE(window.Contains(BoxOf(t->sceneObject()))) << "a symbol leaves the window";
    // The window's box stands for the whole code, as the loop above has shown each symbol to lie
    // inside it; what stays off the window stays off the symbols.
    std::vector<Box> seen{window};
    for (Transform* key : Find("Keypad")->transform().children()) seen.push_back(BoxOf(key->sceneObject()));
    for (const char* cover : {"Instruction", "TimerBar", "Btn_Setting"}) {
        const Box over = BoxOf(*Find(cover));
        for (const Box& b : seen) EXPECT_FALSE(over.Overlaps(b)) << cover;
    }
}

}  // namespace
