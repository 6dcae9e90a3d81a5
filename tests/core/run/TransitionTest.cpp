// Scene changes: the covering fade, the held load, the revealing fade and the outcome guard.
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

class TransitionTest : public testsupport::GameTest {
protected:
    // The scenes must be registered before one is loaded, and the single frame lets Game3 be
    // entered before a test looks at its fade.
    void SetUp() override {
        RegisterPlainScene("Game3");
        RegisterPlainScene("GameOver");
        StartServices();
        SceneManager::LoadScene("Game3");
        Frames(1);
        scenes = ScenesMgr::Instance();
    }
    float FadeAlpha() {
        // The fade is looked up by name on each call because a scene change brings in the new
        // scene's own fade, so a pointer kept from before would belong to the old one.
        SceneObject* fade = Find("Fade");
        return fade->transform().GetChild(0)->sceneObject().GetComponent<Image>()->color().a;
    }
    bool FadeShown() { return Find("Fade")->transform().GetChild(0)->sceneObject().activeSelf(); }
    ScenesMgr* scenes = nullptr;
};

TEST_F(TransitionTest, CoverHoldLoadThenRevealAndClearTheGuard) {
    EXPECT_FALSE(FadeShown());
    EXPECT_TRUE(scenes->SceneShown());
    scenes->GameOver(false, 0);
    EXPECT_TRUE(scenes->m_bSceneChanging);
    EXPECT_TRUE(FadeShown());
    EXPECT_FALSE(scenes->SceneShown());
    // At 60 frames a second, 28 frames are about 0.47 s, just short of the 0.5 s cover, and three
    // more make 0.52 s. The reveal below is bracketed in the same way.
    Frames(28);
    EXPECT_LT(FadeAlpha(), 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f) << "covered after 0.5 s";
    Frames(6);  // 0.6 s of cover and hold, then a frame before the load begins
    EXPECT_EQ(ActiveScene(), "Game3");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "GameOver");
    EXPECT_TRUE(scenes->m_bSceneChanging);
    EXPECT_TRUE(FadeShown()) << "the entry frame draws the new scene's fade, not the scene";
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    EXPECT_FALSE(scenes->SceneShown());
    Frames(1);
    EXPECT_TRUE(FadeShown());
    EXPECT_GT(FadeAlpha(), 0.9f) << "the new scene is first shown under an opaque cover";
    Frames(28);
    EXPECT_TRUE(scenes->m_bSceneChanging);
    EXPECT_FALSE(scenes->SceneShown());
    Frames(3);
    EXPECT_FALSE(scenes->m_bSceneChanging) << "the guard clears when the reveal ends";
    EXPECT_FALSE(FadeShown());
    EXPECT_TRUE(scenes->SceneShown());
}

TEST_F(TransitionTest, ASceneLoadedOutsideAChangeIsBuiltUncovered) {
    SceneManager::LoadScene("GameOver");
    Frames(1);
    EXPECT_FALSE(FadeShown());
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    EXPECT_TRUE(scenes->SceneShown());
}

TEST_F(TransitionTest, AnOutcomeDuringTheCoverIsIgnored) {
    DataMgr* data = DataMgr::Instance();
    scenes->GameOver(false, 30);
    Frames(10);
    // The second call differs from the first in both arguments, so if it were taken it would show
    // in m_bDie or in the score, which must still carry the first call's 30.
    scenes->GameOver(true, 0);
    Frames(100);
    EXPECT_FALSE(data->m_bDie);
    EXPECT_EQ(data->m_nAddScore, 130);
    EXPECT_EQ(ActiveScene(), "GameOver");
}

TEST_F(TransitionTest, AnUnknownTargetUncoversTheCurrentSceneAndReleasesTheGuard) {
    // The guard is set by hand because SceneChange is called directly here, not through GameOver.
    // If a failed load left it set, later outcomes would go on being ignored.
    scenes->m_bSceneChanging = true;
    scenes->SceneChange("NoSuchScene");
    Frames(120);
    EXPECT_EQ(ActiveScene(), "Game3");
    EXPECT_FALSE(scenes->m_bSceneChanging);
    EXPECT_FALSE(FadeShown());
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

TEST_F(TransitionTest, RestartBeginsAFreshRunFromAPausedStage) {
    DataMgr* data = DataMgr::Instance();
    // Stage 9 and one heart differ from the values of a fresh run, so the reset cannot pass by
    // chance. The clock, stage and hearts are checked before a frame runs, as the restart sets
    // them at once and not when the scene arrives.
    data->m_nStage = 9;
    data->m_nHeart = 1;
    Time::setTimeScale(0);
    scenes->GameReStart();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(data->m_nStage, 1);
    EXPECT_EQ(data->m_nHeart, 3);
    Frames(100);
    EXPECT_EQ(ActiveScene(), "Game3") << "the only owned mini-game with a scene here";
}

}  // namespace
