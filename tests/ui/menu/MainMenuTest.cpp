// The main menu: the start buttons, the music on every visit, the top bar's buttons.
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/PlayerSettings.h"
#include "core/text/Catalogue.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "services/SoundMgr.h"
#include "support/MenuTest.h"
#include "ui/menu/Btn_Game_Start.h"
#include "ui/menu/UI_Main_Top_Menu.h"
#include "ui/settings/Btn_Game_Settings.h"
#include "ui/settings/EscapeKey.h"

using namespace eng;

namespace {

// Adds nothing of its own; the name groups these tests, and the helpers come from MenuTest.
class MainMenuTest : public testsupport::MenuTest {};

TEST_F(MainMenuTest, HardOpensAtBestStageFortyAndNotBefore) {
    struct Case {
        int best;
        bool open;
    };
    for (Case c : {Case{39, false}, Case{40, true}}) {
        // Set before the menu opens, so that the lock is worked out from this value.
        save().m_nUserData[1] = c.best;
        OpenMenu();
        EXPECT_EQ(Named("Btn_Start_Hard").GetComponent<Btn_Game_Start>()->m_bLocked, !c.open) << c.best;
        EXPECT_EQ(IsActive("Hard_Lock_Note"), !c.open) << c.best;
        if (!c.open) {
            // \xC2\xB7 is the middle dot in UTF-8. The text ends in the player's own best, and 39
            // can be written out because it is the only locked case.
            EXPECT_EQ(Named("Hard_Lock_Note").GetComponent<Text>()->text(),
                      "Reach stage 40 to unlock  \xC2\xB7  Best: 39");
        }
        TapNamed("Btn_Start_Hard");
        // Both cases wait equally long, so the locked one has had time for a scene change and
        // still has to be in "Main".
        Seconds(1.5f);
        EXPECT_EQ(ActiveScene(), c.open ? "Game0" : "Main") << c.best;
        EXPECT_EQ(DataMgr::Instance()->m_bDifficulty, c.open) << c.best;
    }
}

// A locked button is not silent: it shakes, sounds the refusal and pops the rule over itself.
TEST_F(MainMenuTest, ATapOnTheLockedHardButtonIsAnsweredAndStartsNothing) {
    save().m_nUserData[1] = 12;
    OpenMenu();
    SceneObject& hard = Named("Btn_Start_Hard");
    // A copy of the resting position, to compare with during the shake and after it.
    const Vec3 rest = hard.transform().localPosition();
    EXPECT_FALSE(IsActive(Btn_Game_Start::kLockToastName));
    TapNamed("Btn_Start_Hard");
    EXPECT_TRUE(SoundMgr::Instance()->EffectAudio->isPlaying()) << "the refusal clip";
    EXPECT_NE(hard.transform().localPosition().x, rest.x) << "the button shakes";
    ASSERT_TRUE(IsActive(Btn_Game_Start::kLockToastName));
    EXPECT_EQ(Named(Btn_Game_Start::kLockToastName).transform().GetChild(0)->sceneObject().GetComponent<Text>()->text(),
              "REACH STAGE 40");
    Seconds(Btn_Game_Start::kRefusalShakeSeconds + 0.1f);
    EXPECT_EQ(hard.transform().localPosition().x, rest.x) << "and comes back to rest";
    // Added to the wait for the shake, this goes past the toast's full time, so the rule must be
    // gone.
    Seconds(Btn_Game_Start::kToastSeconds);
    EXPECT_FALSE(IsActive(Btn_Game_Start::kLockToastName)) << "the rule goes again";
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_FALSE(ScenesMgr::Instance()->m_bSceneChanging);
}

TEST_F(MainMenuTest, TapsOnBothButtonsStartOneFreshNormalRun) {
    DataMgr* data = DataMgr::Instance();
    // Leftovers of an old run: stage 17, no hearts, 900 points and the continue used. Each must be
    // back at its starting value once the new run begins.
    data->m_nStage = 17;
    data->m_nHeart = 0;
    data->m_nScore = 900;
    data->m_bReward = true;
    // 50 is past the 40 that opens Hard, so the third tap is turned down because a run is already
    // starting and not because the button is locked.
    save().m_nUserData[1] = 50;
    OpenMenu();
    TapNamed("Btn_Start_Normal");
    TapNamed("Btn_Start_Normal");
    TapNamed("Btn_Start_Hard");
    Seconds(1.5f);
    EXPECT_EQ(ActiveScene(), "Game0");
    EXPECT_EQ(ScenesMgr::Instance()->m_nMiniGameCount, 1) << "one stage was handed out";
    EXPECT_FALSE(data->m_bDifficulty);
    EXPECT_EQ(data->m_nStage, 1);
    EXPECT_EQ(data->m_nHeart, 3);
    EXPECT_EQ(data->m_nScore, 0);
    EXPECT_FALSE(data->m_bReward);
}

// Esc, the settings button and a trip to the background during the fade to the first stage
// open nothing: a panel under the fade would stop the change half-way with the game paused.
TEST_F(MainMenuTest, NothingOpensWhileTheRunStarts) {
    OpenMenu();
    TapNamed("Btn_Start_Normal");
    // Tries again on every frame of the change, since a single try could miss the moment at which
    // a panel might open. The 90 frames bound the loop if the scene never changes.
    for (int frame = 0; frame < 90 && ActiveScene() == "Main"; ++frame) {
        EscapeKey::Press();
        // Called directly and not by a tap, so the refusal has to come from the menu itself and
        // not from the fade covering the button.
        FindObjectOfType<UI_Main_Top_Menu>()->SetSetting();
        FindObjectOfType<UI_Main_Top_Menu>()->ShowStorePanel(true);
        Frames(1);
        EXPECT_FALSE(IsActive("Panel_Setting")) << "frame " << frame;
        EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "frame " << frame;
    }
    Seconds(1.5f);
    EXPECT_EQ(ActiveScene(), "Game0");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(MainMenuTest, EveryVisitRestartsTheMusicMutedWhenItIsSwitchedOff) {
    for (bool musicOff : {false, true}) {
        save().m_bGameSetting[0] = musicOff;
        SoundMgr* sound = SoundMgr::Instance();
        // Stopped and turned down to 0.1 first, so that the playing clip and the volume of 0.5
        // below can only come from this visit.
        sound->BGMAudio->Stop();
        sound->BGMAudio->SetVolume(0.1f);
        ScenesMgr::Instance()->SceneChange("Main");
        Seconds(1.5f);
        ASSERT_EQ(ActiveScene(), "Main");
        EXPECT_TRUE(sound->BGMAudio->isPlaying()) << musicOff;
        EXPECT_EQ(sound->BGMAudio->clip->name(), "BGM0");
        EXPECT_FLOAT_EQ(sound->BGMAudio->volume(), 0.5f);
        // Switching the music off mutes it and leaves it playing. m_bBGM, like the saved setting,
        // is true when the music is off.
        EXPECT_EQ(sound->BGMAudio->mute(), musicOff);
        EXPECT_EQ(sound->m_bBGM, musicOff);
    }
}

TEST_F(MainMenuTest, TheSettingsButtonWakesAfterOneAndAHalfSecondsAndTheStoreNeverPauses) {
    // Loaded directly so that the test counts the 1.5 s itself: the tap at 1.0 s is ignored, while
    // the store already opens at that same moment.
    SceneManager::LoadScene("Main");
    Seconds(1.0f);
    TapNamed("Btn_Setting");
    EXPECT_FALSE(IsActive("Panel_Setting"));
    EXPECT_EQ(Time::timeScale(), 1.0f);

    TapNamed("Btn_Store");
    EXPECT_TRUE(IsActive("Panel_Store"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    TapNamed("Btn_Store_Close");
    EXPECT_FALSE(IsActive("Panel_Store"));

    // Brings the time since the load to 1.6 s, just past the wait.
    Seconds(0.6f);
    Transform& panel = FindObjectOfType<UI_Main_Top_Menu>()->m_gSettings->transform();
    EXPECT_EQ(panel.childCount(), 0) << "built when it first opens";
    TapNamed("Btn_Setting");
    EXPECT_TRUE(IsActive("Panel_Setting"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Transform& frame = *panel.GetChild(0);
    // Read once the panel is open, because its content is built on that first opening.
    const float hiddenY = panel.sceneObject().GetComponent<Btn_Game_Settings>()->m_fLocalPostionY;
    EXPECT_LT(hiddenY, -1000.0f) << "slides in from below the screen";
    // The time scale is 0 here, so the slide has to run on time that the pause does not stop; on
    // scaled time the frame would stay below the screen.
    Frames(70);
    EXPECT_FLOAT_EQ(frame.localPosition().y, 0);
    TapNamed("Btn_Back");
    Frames(70);
    EXPECT_FALSE(IsActive("Panel_Setting"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The frame reference still holds after closing: the panel is hidden, not destroyed.
    EXPECT_FLOAT_EQ(frame.localPosition().y, hiddenY) << "back where it slid in from";
}

// Large text and the language rebuild the menu in their new look; the player comes back to the
// options page where the change was made, not to a bare menu.
TEST_F(MainMenuTest, ChangingTheLanguageOrTheTextSizeKeepsTheOptionsOpen) {
    for (const char* control : {"Switch_LargeText", "Btn_Language"}) {
        OpenMenu();
        TapNamed("Btn_Setting");
        Frames(70);
        TapNamed("Btn_Access");
        Frames(2);
        // Kept as a copy from before the tap; a different look afterwards proves that the setting
        // took effect.
        const std::string look = scenekit::TextLook();
        TapNamed(control);
        Seconds(2.5f);
        EXPECT_EQ(ActiveScene(), "Main");
        EXPECT_NE(scenekit::TextLook(), look) << control;
        EXPECT_TRUE(IsActive("Page_Access")) << control;
        EXPECT_TRUE(IsActive("Panel_Setting")) << control;
        // Puts the text size and the language back, so that the second control starts from the
        // defaults and later tests do not inherit the change. The checks above are all EXPECTs, so
        // this runs even when one fails.
        PlayerSettings::Reset();
        Catalogue::Use(Catalogue::kDefault);
    }
}

}  // namespace
