// Climb the steps, played through the three buttons: the column's layout, the clear and its
// score, the fall and the timeout, the presses that must change nothing, and the bands.
#include <cmath>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "kit/SceneKit.h"
#include "minigames/game14/Game14Scene.h"
#include "minigames/game14/Game14_Mgr.h"
#include "minigames/game14/Game14_Monster.h"
#include "minigames/game14/Game14_Player.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// Play loads the stage without running a frame, so each case decides how far the start has come;
// most run two frames and then find the column standing. The helpers read the kind of the step
// above the character and tap the matching button, and they all go through mgr, so Play has to
// come first. The result is read from the ScenesMgr and DataMgr singletons, while the stage's own
// state is read from mgr.
class Game14Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game14", BuildGame14Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }

    // Loads the stage; the column is built on its second frame.
    Game14_Mgr& Play(int stage = 1, bool hard = false, uint32_t seed = 5) {
        DataMgr* data = DataMgr::Instance();
        data->m_nStage = stage;
        data->m_bDifficulty = hard;
        // This flag lives in a singleton and not in the scene, so loading does not stand in for
        // clearing it; a loss left over would spoil the check after a clear.
        data->m_bDie = false;
        // Seeded before the load, so whatever the stage draws while it builds the column is the
        // same in each run.
        Random::InitState(seed);
        SceneManager::LoadScene("Game14");
        mgr = FindObjectOfType<Game14_Mgr>();
        return *mgr;
    }
    // The buttons are addressed by their order under m_gBtn_Jump: the child's index is the kind it
    // answers for, the same number a step holds in m_BtnIndex.
    SceneObject& ButtonOf(int kind) { return mgr->m_gBtn_Jump->transform().GetChild(kind)->sceneObject(); }
    void Press(int kind) { TapUi(ButtonOf(kind)); }
    int NextKind() const {
        // The character stands on the step whose index equals the jump count, so the next one is
        // at count plus one: after no jumps that is step 1. The column must be built and the
        // character not on the top step, or the index runs past the list.
        return mgr->m_gMonsterList[mgr->m_nPlayerJumpCount + 1]->GetComponent<Game14_Monster>()->m_BtnIndex;
    }
    // One kind further round, which can never be the right one: with three kinds, a next kind of 2
    // gives 0.
    int WrongKind() const { return (NextKind() + 1) % Game14_Mgr::kFootholdKinds; }
    // A right press, then the wait until the next press counts.
    void Climb() {
        // Without the wait after it, a second Climb would fall inside the jump lock and its press
        // would be ignored.
        Press(NextKind());
        Seconds(Game14_Mgr::kJumpDelaySeconds);
    }
    // True once the scene is on its way out. It is not the same as mgr->Decided(), which is the
    // stage's own word and is what stops the presses.
    static bool Decided() { return ScenesMgr::Instance()->m_bSceneChanging; }
    float CameraY() const { return Camera::main()->transform().position().y; }

    Game14_Mgr* mgr = nullptr;
};

TEST_F(Game14Test, TheColumnRisesInStepsWithEachFootholdJustAboveItsStep) {
    Play();
    Frames(2);
    ASSERT_EQ(mgr->m_gMonsterList.size(), 7u);
    ASSERT_EQ(mgr->m_gBtnList.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const SceneObject& step = *mgr->m_gMonsterList[i];
        const SceneObject& foothold = *mgr->m_gBtnList[i];
        EXPECT_TRUE(step.activeSelf() && foothold.activeSelf()) << i;
        // Steps are 2.5 apart and the first is at -1.5, so step 1 is at 1.0 and step 6 at 13.5.
        // The foothold checked below sits 0.1 higher than its step.
        EXPECT_FLOAT_EQ(step.transform().localPosition().y, 2.5f * i - 1.5f) << i;
        EXPECT_FLOAT_EQ(step.transform().localPosition().x, 0) << i;
        EXPECT_FLOAT_EQ(foothold.transform().localPosition().y, 2.5f * i - 1.4f) << i;
        const int kind = step.GetComponent<Game14_Monster>()->m_BtnIndex;
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, 3);
        const Sprite* shown = foothold.GetComponent<SpriteRenderer>()->sprite().get();
        // Compares addresses, not pictures, so it holds as long as loading the same path gives the
        // same sprite object.
        EXPECT_EQ(shown, Resources::Load<Sprite>("Game/Game14/Game14_UI/Foothold" + std::to_string(kind)).get()) << i;
    }
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_YORRI);
    EXPECT_TRUE(mgr->m_tTimer->m_bTimering) << "the count runs from the first frame";
    EXPECT_TRUE(mgr->m_gPlayer->m_aAnimator->GetBool("Back_Run"));
}

TEST_F(Game14Test, SixRightPressesClimbSevenStepsAndClearWithFourteen) {
    Play();
    Frames(2);
    const float cameraStart = CameraY();
    for (int jump = 1; jump <= 5; ++jump) Climb();
    // The sixth press is made without Climb's wait of 0.3 s, which would run past the report at
    // 0.2 s that is timed below.
    Press(NextKind());
    EXPECT_EQ(mgr->m_nPlayerJumpCount, 6);
    EXPECT_TRUE(mgr->m_bIsStop);
    // This is the check that shows the climb is over: m_bIsStop is also set during an ordinary
    // jump, but the count keeps running then.
    EXPECT_FALSE(mgr->m_tTimer->m_bTimering) << "the count stops on the top step";
    EXPECT_FALSE(Decided()) << "reported 0.2 s later";
    // The two waits close in on the 0.2 s from both sides: at 0.18 s nothing is reported, at 0.23
    // s it is.
    Seconds(0.18f);
    EXPECT_FALSE(Decided());
    Seconds(0.05f);
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    // The 14 is two points for each of the seven steps, the same rate that gives 34 for seventeen.
    EXPECT_EQ(DataMgr::Instance()->m_nAddScore, 14 + 100);
    Seconds(0.1f);  // the camera's last climb ends
    EXPECT_NEAR(CameraY(), cameraStart + 6 * 2.5f, 1e-3f);
    // The top step is at 2.5 * 6 - 1.5 = 13.5 and the character stands 0.5 above it, at 14.
    EXPECT_NEAR(mgr->m_gPlayer->transform().position().y, 2.5f * 6 - 1.5f + 0.5f, 1e-3f);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(mgr->m_gMonsterList[i]->activeSelf()) << "left behind: " << i;
    EXPECT_TRUE(mgr->m_gMonsterList[6]->activeSelf());
    Seconds(0.1f);  // past the jump's lock as well
    // Straight to the buttons' handler: a tap now would meet the fade, which takes it first.
    const int jumps = ClipStarts("Game14_Jump");
    // All kinds are tried because no step is left to name a right one, and NextKind() would read
    // past the end of the list here. About 0.43 s have gone by since the last jump, so the 0.3 s
    // lock cannot be what refuses them.
    for (int kind = 0; kind < Game14_Mgr::kFootholdKinds; ++kind) mgr->BtnSelect(kind);
    Frames(1);
    EXPECT_EQ(mgr->m_nPlayerJumpCount, 6) << "on the top step a press does nothing";
    EXPECT_EQ(ClipStarts("Game14_Jump"), jumps);
    EXPECT_NEAR(mgr->m_gPlayer->transform().localScale().x, 1, 1e-6f) << "no fall";
}

TEST_F(Game14Test, PressesInTheFirstFrameAndDuringAJumpChangeNothing) {
    Play();
    // A tap clicks on its release, a frame after the press, once the column stands; a press
    // delivered any earlier (a scene binding, a click on the first frame) must find no step.
    for (int frame = 0; frame < 2; ++frame) {
        // The first round comes before any frame has run, the second after one frame. Both meet an
        // empty column, so a handler that looked up the next step without checking would read
        // outside the list.
        for (int kind = 0; kind < 3; ++kind) mgr->BtnSelect(kind);
        EXPECT_EQ(mgr->m_nPlayerJumpCount, 0);
        EXPECT_FALSE(mgr->m_bIsStop);
        EXPECT_TRUE(mgr->m_gMonsterList.empty());
        if (frame == 0) Frames(1);
    }
    Frames(1);
    ASSERT_EQ(mgr->m_gMonsterList.size(), 7u) << "the column comes on the second frame";

    Press(NextKind());
    ASSERT_EQ(mgr->m_nPlayerJumpCount, 1);
    // The character is on step 1 by now, so these two kinds are judged against step 2. The wrong
    // one comes first, as it would cost the stage if the lock let it through.
    Press(WrongKind());
    Press(NextKind());
    EXPECT_EQ(mgr->m_nPlayerJumpCount, 1) << "right or wrong, a press inside 0.3 s is ignored";
    EXPECT_FALSE(Decided());
    EXPECT_NEAR(mgr->m_gPlayer->transform().localScale().x, 1, 1e-6f) << "no fall";
    Seconds(0.3f);
    Press(NextKind());
    EXPECT_EQ(mgr->m_nPlayerJumpCount, 2);
}

TEST_F(Game14Test, AWrongButtonDropsTheCharacterThroughAHoleAndLosesAtOnce) {
    Play();
    Frames(2);
    Climb();
    // One climb is made first so that the hole's place means something: step 1 is at 1.0, the
    // starting step at -1.5, and a hole opened at the start would be noticed.
    const Vec3 standing = mgr->m_gMonsterList[1]->transform().localPosition();
    Press(WrongKind());
    Frames(1);
    EXPECT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_FALSE(mgr->m_tTimer->m_bTimering);
    EXPECT_EQ(mgr->m_nPlayerJumpCount, 1);
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_FALSE(ButtonOf(kind).GetComponent<Button>()->interactable()) << "buttons off the frame after";
    }
    SceneObject* hole = Find("Game14_Hole");
    ASSERT_NE(hole, nullptr);
    EXPECT_FLOAT_EQ(hole->transform().localPosition().y, standing.y) << "under the step it stood on";
    Seconds(0.5f);
    EXPECT_NEAR(hole->transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_GT(mgr->m_gPlayer->transform().localScale().x, 0.1f) << "still shrinking";
    EXPECT_TRUE(mgr->m_gPlayer->m_aAnimator->GetBool("Fall"));
}

TEST_F(Game14Test, TheCharacterShrinksAwayWhileTheHoleOpensStaysAndCloses) {
    Play();
    Frames(2);
    // With the flag already up, Decided() is true from here on and says nothing about the fall, so
    // this case looks at the sizes alone.
    ScenesMgr::Instance()->m_bSceneChanging = true;  // hold the scene so the whole fall plays out
    Press(WrongKind());
    SceneObject* hole = Find("Game14_Hole");
    ASSERT_NE(hole, nullptr);
    // Counted from the press, the three looks come at about 0.95, 1.25 and 1.55 s. They fall just
    // before the hole starts to close at 1 s, just after the character is gone at 1.2 s and just
    // after the hole has closed at 1.5 s.
    Seconds(0.95f);
    EXPECT_NEAR(hole->transform().localScale().x, 1.5f, 1e-3f) << "open until a second after it was placed";
    EXPECT_GT(mgr->m_gPlayer->transform().localScale().x, 0);
    Seconds(0.3f);
    EXPECT_NEAR(mgr->m_gPlayer->transform().localScale().x, 0, 1e-3f) << "gone after 1.2 s";
    Seconds(0.3f);
    EXPECT_NEAR(hole->transform().localScale().x, 0, 1e-3f) << "closed half a second later";
}

TEST_F(Game14Test, WithoutAPressTheFifteenSecondBarRunsOutAndLoses) {
    Play();
    Frames(2);
    EXPECT_FLOAT_EQ(mgr->m_tTimer->GetComponent<Slider>()->maxValue(), 15);
    // The count has run since the first frame, so the two frames above belong to the fifteen
    // seconds as well. This wait still ends short of them, and the next 0.2 s goes past.
    Seconds(14.9f);
    EXPECT_FALSE(Decided());
    Seconds(0.2f);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_TRUE(mgr->Decided()) << "no press counts after the timeout";
}

// The jump lock runs out after a timeout that fell inside it: the presses stay dead all the same.
TEST_F(Game14Test, ATimeoutDuringAJumpKeepsThePressesDead) {
    Play();
    Frames(2);
    Press(NextKind());
    ASSERT_TRUE(mgr->m_bIsStop) << "in the jump lock";
    const int climbed = mgr->m_nPlayerJumpCount;
    // Empties the bar by hand, since a timeout reached by waiting would be hard to place inside a
    // lock of 0.3 s. The frames after it give the stage time to notice.
    mgr->m_tTimer->m_sSlider->SetValue(0);
    Frames(2);
    ASSERT_TRUE(mgr->Decided());
    // Waits until the lock is over, so that the press below can be refused for one reason alone:
    // the stage is decided.
    Seconds(Game14_Mgr::kJumpDelaySeconds + 0.1f);
    mgr->BtnSelect(NextKind());  // a right press that reaches the stage all the same
    EXPECT_EQ(mgr->m_nPlayerJumpCount, climbed);
    EXPECT_TRUE(mgr->DecidedLost());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
}

// Needs no scene, as it reads only the static table and the score rule. The rows stand on both
// sides of each band edge, 9 and 10, 19 and 20, 29 and 30, where a limit that is off by one would
// show.
TEST(Game14Balance, StepsByBandAndHardClimbsTheMostFromStageOne) {
    struct Row {
        int stage;
        bool hard;
        int steps;
    };
    for (const Row& row : {Row{1, false, 7},
                           {9, false, 7},
                           {10, false, 10},
                           {19, false, 10},
                           {20, false, 13},
                           {29, false, 13},
                           {30, false, 17},
                           {40, false, 17},
                           {1, true, 17}}) {
        EXPECT_EQ(Game14_Mgr::kMonsterCounts.For(row.stage, row.hard), row.steps) << row.stage;
    }
    EXPECT_EQ(Game14_Mgr::ScoreFor(17), 34);
}

// Checks that the hard row of the table reaches the built column, and that the longer climb gets
// no extra time.
TEST_F(Game14Test, HardBuildsSeventeenStepsAtStageOneWithTheSameFifteenSeconds) {
    Play(1, true);
    Frames(2);
    EXPECT_EQ(mgr->m_gMonsterList.size(), 17u);
    EXPECT_FLOAT_EQ(mgr->m_tTimer->GetComponent<Slider>()->maxValue(), 15);
}

}  // namespace
