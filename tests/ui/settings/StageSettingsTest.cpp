// The pause panel of a stage: freezing and resuming, home and restart, the sound switches,
// the program sent to the background, Esc.
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "kit/OutcomeStamp.h"
#include "minigames/game00/Game0_Control.h"
#include "services/SoundMgr.h"
#include "support/MenuTest.h"
#include "ui/settings/Btn_Game_Settings.h"
#include "ui/settings/Btn_Settings.h"
#include "ui/settings/EscapeKey.h"
#include "ui/settings/FirstRunCard.h"

using namespace eng;

namespace {

// Game0 starts its count when its tent has closed, 4 s in.
constexpr float kCountingAt = 4.1f;
constexpr int kSlideFrames = 60;  // 1 s of real frames

// PlayStage runs a stage up to a chosen moment, PauseRun adds a half-played run and an open panel,
// and the tests then check that time, saved data and scene agree after each button.
class StageSettingsTest : public testsupport::MenuTest {
protected:
    // The reference points into the loaded scene, so it is good only until the next scene change.
    // The fixed seed makes each test meet the same stage.
    Timer& PlayStage(float seconds = kCountingAt) {
        Time::setTimeScale(1);  // as every scene change does
        Random::InitState(7);
        DataMgr::Instance()->SetInit();
        ScenesMgr::Instance()->GameStart();
        SceneManager::LoadScene("Game0");
        Seconds(seconds);
        return *FindObjectOfType<Game0_Control>()->m_tTimer;
    }
    // A stage of a run under way, its pause panel open and in place.
    DataMgr& PauseRun(int stage, int hearts, int score) {
        // PlayStage has to come first: the run's values are written after its start-up calls, so
        // nothing there can overwrite them before the panel opens.
        PlayStage();
        DataMgr& data = *DataMgr::Instance();
        data.m_nStage = stage;
        data.m_nHeart = hearts;
        data.m_nScore = score;
        OpenPanel();
        return data;
    }
    // Waits out the whole slide, so positions read afterwards are the resting ones.
    void OpenPanel() {
        TapNamed("Btn_Setting");
        Frames(kSlideFrames);
    }
    // The part that slides is the panel's first child; it rests at y 0.
    float FrameY() { return Named("Panel_Setting").transform().GetChild(0)->localPosition().y; }
    // Relies on the knob being the first child of its switch, placed symmetrically about x 0, so
    // that the other state is the negated value.
    float KnobX(const char* sw) { return Named(sw).transform().GetChild(0)->localPosition().x; }
};

// Resume gives the game back at once: time runs, and a tap right after it reaches the stage
// (an answer under the panel's sliding frame) instead of being swallowed by the slide.
TEST_F(StageSettingsTest, ThePanelFreezesTheStageAndResumeGivesItBackAtOnce) {
    Timer& timer = PlayStage();
    ASSERT_TRUE(timer.m_bTimering);
    TapNamed("Btn_Setting");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const float left = timer.TimeLeft();
    Frames(kSlideFrames);
    EXPECT_FLOAT_EQ(FrameY(), 0) << "slid in on real time";
    EXPECT_FLOAT_EQ(timer.TimeLeft(), left);

    TapNamed("Btn_Back");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    TapNamed("Btn_Back");
    EXPECT_LT(timer.TimeLeft(), left) << "the count runs on while the frame slides away";
    Game0_Control& game = *FindObjectOfType<Game0_Control>();
    TapUi(game.lBtnTextChild.front()->transform().parent()->sceneObject());
    EXPECT_TRUE(game.Decided()) << "the tap right after resume answers";
    Frames(static_cast<int>(Btn_Game_Settings::kCloseSeconds * 60) + 2);
    EXPECT_FALSE(IsActive("Panel_Setting"));

    Transform& canvas = Named("Canvas").transform();
    EXPECT_EQ(canvas.GetChild(canvas.childCount() - 1)->sceneObject().name(), "Fade") << "the fade covers all";
    EXPECT_EQ(canvas.GetChild(canvas.childCount() - 2)->sceneObject().name(), "Panel_Setting");
}

// The button is dead while the stage fades in, answers from the moment it is revealed (well
// inside its first 1.5 s), and is dead again once the stage is decided.
TEST_F(StageSettingsTest, TheButtonAnswersFromTheRevealOnAndNeverOnceTheStageIsDecided) {
    ScenesMgr& scenes = *ScenesMgr::Instance();
    scenes.GameReStart();
    int frames = 0;
    for (; frames < 300 && ActiveScene() != "Game0"; ++frames) Frames(1);
    ASSERT_EQ(ActiveScene(), "Game0");
    const double shownAt = Time::time();
    TapNamed("Btn_Setting");
    EXPECT_FALSE(IsActive("Panel_Setting")) << "still fading in";
    for (frames = 0; frames < 300 && (scenes.m_bSceneChanging || scenes.TransitionRunning()); ++frames) Frames(1);
    TapNamed("Btn_Setting");
    EXPECT_TRUE(IsActive("Panel_Setting")) << "revealed";
    EXPECT_LT(Time::time() - shownAt, 1.0);
    Frames(kSlideFrames);
    TapNamed("Btn_Back");
    Frames(60);
    EXPECT_FALSE(IsActive("Panel_Setting")) << "closed again";
    OutcomeStamp::ShowOutcome(false);
    ASSERT_TRUE(Btn_Settings::StageDecided());
    TapNamed("Btn_Setting");
    EXPECT_FALSE(IsActive("Panel_Setting")) << "decided";
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StageSettingsTest, HomeRecordsNothingAndReturnsToTheMenu) {
    DataMgr& data = PauseRun(5, 2, 300);
    TapNamed("Btn_Home");
    // A repeated tap must not start a second scene change.
    TapNamed("Btn_Home");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // A timer that outlived its stage would get its chance to fire in this wait, so the unchanged
    // values below cover that case too.
    Seconds(10);  // far past the stage's own timeout
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_EQ(data.m_nStage, 5);
    EXPECT_EQ(data.m_nHeart, 2);
    EXPECT_EQ(data.m_nScore, 300);
    EXPECT_EQ(save().m_nUserData[0], 1000);
    EXPECT_EQ(save().m_lGameLevelCount[0], 0);
    EXPECT_FALSE(ScenesMgr::Instance()->m_bSceneChanging);
}

// RESTART asks first: keeping the run changes nothing and the panel stays paused; the
// confirmation begins a fresh run.
TEST_F(StageSettingsTest, RestartAsksFirstThenBeginsAFreshRun) {
    DataMgr& data = PauseRun(8, 1, 700);
    TapNamed("Btn_Restart");
    ASSERT_TRUE(IsActive("Page_Restart"));
    EXPECT_EQ(Named("Restart_Question").GetComponent<Text>()->text(), Tr("settings.restart_ask"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(data.m_nStage, 8) << "nothing happens before the answer";
    TapNamed("Btn_Restart_No");
    EXPECT_FALSE(IsActive("Page_Restart"));
    EXPECT_TRUE(IsActive("Panel_Setting"));
    EXPECT_EQ(data.m_nStage, 8);
    EXPECT_FALSE(ScenesMgr::Instance()->m_bSceneChanging);
    TapNamed("Btn_Restart");
    TapNamed("Btn_Restart_Yes");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(data.m_nStage, 1);
    EXPECT_EQ(data.m_nHeart, 3);
    EXPECT_EQ(data.m_nScore, 0);
    Seconds(1.5f);
    EXPECT_EQ(ActiveScene(), "Game0");
    EXPECT_FALSE(IsActive("Panel_Setting"));
}

TEST_F(StageSettingsTest, TheSwitchesAreSavedAtOnceAndShownWhereTheyWereLeft) {
    PlayStage();
    OpenPanel();
    const float onX = KnobX("Switch_Music");
    SoundMgr* sound = SoundMgr::Instance();

    TapNamed("Switch_Music");
    // The flags mean "switched off": true goes with a muted source.
    EXPECT_TRUE(sound->m_bBGM);
    EXPECT_TRUE(sound->BGMAudio->mute());
    // Read back with the panel still open, which shows that saving does not wait for it to close.
    EXPECT_TRUE(SavedRecord().m_bGameSetting[0]);
    TapNamed("Switch_Effects");
    EXPECT_TRUE(sound->m_bEffect);
    EXPECT_TRUE(SavedRecord().m_bGameSetting[1]);
    EXPECT_FLOAT_EQ(KnobX("Switch_Music"), -onX);

    // The next stage's panel starts from the stored switches.
    PlayStage();
    OpenPanel();
    EXPECT_FLOAT_EQ(KnobX("Switch_Music"), -onX);
    EXPECT_FLOAT_EQ(KnobX("Switch_Effects"), -onX);
    TapNamed("Switch_Music");
    EXPECT_FALSE(sound->m_bBGM);
    EXPECT_FALSE(sound->BGMAudio->mute());
    EXPECT_FALSE(SavedRecord().m_bGameSetting[0]);
    // Turning the music back on must leave the stored effects switch alone.
    EXPECT_TRUE(SavedRecord().m_bGameSetting[1]);
}

TEST_F(StageSettingsTest, BeingSentToTheBackgroundPausesTheStageBehindThePanel) {
    Timer& timer = PlayStage();
    const float left = timer.TimeLeft();
    engine().SetApplicationPaused(true);
    // Checked before any frame has run: the panel and the freeze come with the pause call itself.
    EXPECT_TRUE(IsActive("Panel_Setting"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frames(120);
    engine().SetApplicationPaused(false);
    Frames(30);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "still paused when the player is back";
    EXPECT_NEAR(timer.TimeLeft(), left, 1e-4f);
    EXPECT_TRUE(IsActive("Panel_Setting"));
}

TEST_F(StageSettingsTest, EscOpensThePanelAndClosesIt) {
    PlayStage();
    EscapeKey::Press();
    EXPECT_TRUE(IsActive("Panel_Setting"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frames(kSlideFrames);
    EscapeKey::Press();
    Frames(kSlideFrames + 1);
    EXPECT_FALSE(IsActive("Panel_Setting"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// With the first-run card up, Esc is its PLAY: the card goes, the stage starts, and no pause
// panel opens over it; the next Esc pauses as usual.
TEST_F(StageSettingsTest, EscOnTheFirstRunCardPlaysAndTheNextEscPauses) {
    // Put back to the state of a player who has not yet seen the card; this must happen before the
    // stage loads.
    JsonMgr::Instance()->m_GameSetting.m_bTutorial[0] = false;
    DataMgr::Instance()->m_lCardShown.clear();
    DataMgr::Instance()->m_nScene = 0;
    PlayStage(0.5f);
    ASSERT_NE(FirstRunCard::Current(), nullptr);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    EscapeKey::Press();
    EXPECT_EQ(FirstRunCard::Current(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(IsActive("Panel_Setting"));
    EXPECT_TRUE(JsonMgr::Instance()->m_GameSetting.m_bTutorial[0]) << "saved as PLAY saves it";
    // Time stood still behind the card, so the full wait is needed here to get past the fade-in,
    // during which the panel does not open.
    Seconds(kCountingAt);
    EscapeKey::Press();
    EXPECT_TRUE(IsActive("Panel_Setting"));
}

}  // namespace
