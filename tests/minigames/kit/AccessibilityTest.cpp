// Reduced motion and assist speed through the kit, on the keypad (whose window shakes at a
// wrong key): the shake is off and the outcome keeps its time; the assist speed slows the
// stage timer and leaves real-time waits alone.
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "core/save/PlayerSettings.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "minigames/game13/Game13Scene.h"
#include "minigames/game13/Game13_Calculator_Window.h"
#include "support/GameTest.h"
#include "ui/settings/StageSettings.h"

using namespace eng;

namespace {

using Window = Game13_Calculator_Window;

class AccessibilityTest : public testsupport::GameTest {
protected:
    ~AccessibilityTest() override { PlayerSettings::Reset(); }
    void SetUp() override {
        engine().scenes().Register("Game13", WithStageSettings(BuildGame13Scene));
        RegisterPlainScene("GameOver");
        StartServices();
    }
    Window* Play(const PlayerChoices& choices) {
        PlayerSettings::Change(choices);
        SceneManager::LoadScene("Game13");
        Frames(1);
        return FindObjectOfType<Window>();
    }
    // The key that is not the code's first symbol.
    void WrongKey(const Window& w) { TapUi(*Find(w.m_tText[0]->text() == "#" ? "Key_*" : "Key_#")); }
};

TEST_F(AccessibilityTest, ReducedMotionStillsTheShakeAndKeepsTheOutcomesTime) {
    Window* w = Play({.language = "en", .reducedMotion = true});
    Seconds(Window::kStartDelay);
    Transform& window = Find("Window")->transform();
    const float restX = window.localPosition().x;
    WrongKey(*w);
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        ASSERT_FLOAT_EQ(window.localPosition().x, restX) << "frame " << frame;
    }
    Seconds(Window::kReportDelay - 0.3f);
    EXPECT_FALSE(ScenesMgr::Instance()->m_bSceneChanging) << "not reported early";
    Seconds(0.35f);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging) << "reported on time";
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
}

TEST_F(AccessibilityTest, TheAssistSpeedSlowsTheStageTimerButNotRealTimeWaits) {
    Window* w = Play({.language = "en", .assistPercent = 70});
    Seconds(Window::kStartDelay / 0.7f + 0.05f);
    ASSERT_TRUE(w->m_tTimer->m_bTimering);
    const float before = w->m_tTimer->TimeLeft();
    bool waited = false;
    w->StartRoutine([](bool& done) -> Routine {
        co_await WaitRealSeconds{0.5f};
        done = true;
    }(waited));
    Seconds(0.55f);
    EXPECT_TRUE(waited) << "a real-time wait, as the ads use, keeps its length";
    Seconds(0.45f);
    EXPECT_NEAR(before - w->m_tTimer->TimeLeft(), 0.7f, 0.02f) << "one real second is 0.7 s of the stage";
}

}  // namespace
