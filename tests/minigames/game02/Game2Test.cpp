// Repeat the fruit order: the parade's timing per band, presses through the input layer,
// repeated kinds, the outcomes and their single report.
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game02/Game2Scene.h"
#include "minigames/game02/Game2_Fruit.h"
#include "minigames/game02/Game2_Fruit_Mgr.h"
#include "services/CameraExtents.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// Plays the fruit-order stage from loading to outcome, with simulated frames as the clock and
// touches on the on-screen buttons as the player's input. A test normally calls Play to load a
// seeded stage, then AwaitAnswers to run past the parade, then presses buttons and reads the
// manager, its timer and the shared DataMgr and ScenesMgr state. A stub GameOver scene counts its
// loads, so an outcome reported twice would show up. The balance table at the end needs no scene
// and runs without the fixture.
class Game2Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game2", BuildGame2Scene);
        engine().scenes().Register("GameOver", [this] {
            ++gameOverLoads;
            scenekit::CreateFade(scenekit::CreateCanvas());
        });
        StartServices();
    }
    // Stage, difficulty and seed go in before the load, so the scene is set up with them and the
    // same seed gives a repeatable order. The returned manager belongs to the loaded scene and
    // must not be used once that scene is gone.
    Game2_Fruit_Mgr* Play(int stage, bool hard = false, uint32_t seed = 7) {
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        Random::InitState(seed);
        SceneManager::LoadScene("Game2");
        return FindObjectOfType<Game2_Fruit_Mgr>();
    }
    // A fruit kind, 0 to 4, doubles as the child index in the button row, so the order of those
    // children matters. There is no null check: a missing child or Button component crashes the
    // test.
    Button& ButtonOf(Game2_Fruit_Mgr& mgr, int kind) {
        return *mgr.m_gBtn_Fruit->transform().GetChild(kind)->sceneObject().GetComponent<Button>();
    }
    void Press(Game2_Fruit_Mgr& mgr, int kind) { TapUi(ButtonOf(mgr, kind).sceneObject()); }
    // Waits until the buttons have come alive (the delay is known once the stage has set up).
    void AwaitAnswers(Game2_Fruit_Mgr& mgr) {
        Frames(1);
        // In stage 1 the delay is 2.55 s, so this returns roughly 2.6 s after the load, with the
        // countdown already running for a few hundredths of a second.
        Seconds(mgr.AnswerDelay() + 0.05f);
    }
    int gameOverLoads = 0;
};

// Entered as in a run, behind the reveal fade: no fruit enters while the screen is still dark,
// and the parade starts once it is in view.
TEST_F(Game2Test, TheParadeStartsOnlyOnceTheRevealIsOver) {
    RegisterPlainScene("Before");
    SceneManager::LoadScene("Before");
    Frames(1);
    DataMgr::Instance()->m_nStage = 1;
    ScenesMgr::Instance()->SceneChange("Game2");
    bool fruitInTheDark = false;
    bool fruitInView = false;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        // Frames still spent in the old scene, or without a fruit, prove nothing and are skipped.
        // The rest are sorted by whether the scene change is still in progress.
        if (ActiveScene() != "Game2" || FindObjectOfType<Game2_Fruit>() == nullptr) continue;
        (ScenesMgr::Instance()->m_bSceneChanging ? fruitInTheDark : fruitInView) = true;
    }
    EXPECT_FALSE(fruitInTheDark);
    EXPECT_TRUE(fruitInView);
}

TEST_F(Game2Test, PressingThePassedOrderClearsOneSecondAfterTheLastPress) {
    Game2_Fruit_Mgr* mgr = Play(1);
    AwaitAnswers(*mgr);
    ASSERT_EQ(mgr->m_nFruitOrder.size(), 3u);
    // A copy is needed because each correct press removes the front of the live deque, which would
    // invalidate a loop running over it.
    const std::deque<int> order = mgr->m_nFruitOrder;
    for (int kind : order) Press(*mgr, kind);
    EXPECT_TRUE(mgr->m_nFruitOrder.empty());
    EXPECT_EQ(mgr->m_nFruitCountCheck, 3);
    EXPECT_FALSE(mgr->m_tTimer->m_bTimering);
    Seconds(0.9f);
    EXPECT_FALSE(ScenesMgr::Instance()->m_bSceneChanging) << "reported only after a second";
    Seconds(0.2f);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    // The kind comes from the copy, as the live order is empty by now and has no front.
    Press(*mgr, order.front());  // the buttons stay on, but nothing more happens
    Seconds(2);
    EXPECT_EQ(ActiveScene(), "GameOver");
    EXPECT_EQ(gameOverLoads, 1);
}

TEST_F(Game2Test, EachCorrectPressSendsItsIconToTheNextAnswerPlace) {
    Game2_Fruit_Mgr* mgr = Play(1);
    AwaitAnswers(*mgr);
    const int first = mgr->m_nFruitOrder.front();
    Press(*mgr, first);
    Seconds(0.6f);
    Transform* icon = mgr->m_gCanvs->transform().GetChild(0);
    EXPECT_EQ(icon->sceneObject().name(), "Icon" + std::to_string(first));
    const Vec3 p = icon->localPosition();
    const Transform& row = mgr->m_gBtn_Fruit->transform();
    // With three places above five buttons, the first place sits one 200-unit step in from the
    // first button. Four places would start 100 in and five would start level, matching the
    // offsets in the balance table.
    EXPECT_NEAR(p.x, row.GetChild(0)->localPosition().x + 200, 0.01f) << "three places centred over the row";
    EXPECT_NEAR(p.y, row.localPosition().y + 360, 0.01f);
}

TEST_F(Game2Test, TheSameKindTwiceInARowNeedsTwoPresses) {
    Game2_Fruit_Mgr* mgr = Play(1);
    AwaitAnswers(*mgr);
    // Replaces the random order with one that is sure to repeat a kind. This must follow the
    // parade, which appends to the same deque, and it keeps three entries to match the stage's
    // fruit count.
    mgr->m_nFruitOrder = {2, 2, 4};
    Press(*mgr, 2);
    EXPECT_EQ(mgr->m_nFruitOrder, (std::deque<int>{2, 4}));
    EXPECT_TRUE(mgr->m_tTimer->m_bTimering);
    Press(*mgr, 2);
    Press(*mgr, 4);
    Seconds(1.1f);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
}

// Two equal fruits in a row look like one fruit riding on: each fruit's place in the answer row
// shows its number as the fruit rides in, so the player counts them.
TEST_F(Game2Test, EachFruitThatRidesInLightsItsNumberedPlace) {
    Game2_Fruit_Mgr* mgr = Play(1);
    // A place without a count object reads as not lit, and so does one whose count or any parent
    // is inactive.
    const auto counted = [mgr](int place) {
        Transform* count = mgr->m_gAnswerSlots->transform().GetChild(place)->FindChild(Game2_Fruit_Mgr::kSlotCountName);
        return count != nullptr && count->sceneObject().activeInHierarchy();
    };
    Frames(1);
    EXPECT_TRUE(counted(0)) << "the first fruit rides in at once";
    EXPECT_FALSE(counted(1));
    // Lands at about 1.52 s, between the second fruit at 1 s and the third at 2 s. The later wait
    // of one second passes the third.
    Seconds(1.5f);
    ASSERT_EQ(mgr->m_nFruitOrder.size(), 2u);
    EXPECT_TRUE(counted(0));
    EXPECT_TRUE(counted(1));
    EXPECT_FALSE(counted(2)) << "the third fruit has not come yet";
    const Transform* second = mgr->m_gAnswerSlots->transform().GetChild(1)->FindChild(Game2_Fruit_Mgr::kSlotCountName);
    EXPECT_EQ(second->sceneObject().GetComponent<Text>()->text(), "2");
    Seconds(1.0f);
    EXPECT_TRUE(counted(2));
}

TEST_F(Game2Test, TwoWrongPressesInOneFrameReportOneLoss) {
    Game2_Fruit_Mgr* mgr = Play(1);
    AwaitAnswers(*mgr);
    const int right = mgr->m_nFruitOrder.front();
    // Steps of one and two modulo five give two kinds that differ from the right one and from each
    // other: for 4 they are 0 and 1.
    const int wrongA = (right + 1) % 5, wrongB = (right + 2) % 5;
    // Two separate fingers go down before the next frame runs, so both presses fall into that one
    // frame.
    Input::InjectTouchDown(0, scenekit::ScreenCenter(ButtonOf(*mgr, wrongA).sceneObject()));
    Input::InjectTouchDown(1, scenekit::ScreenCenter(ButtonOf(*mgr, wrongB).sceneObject()));
    Frames(1);
    Input::InjectTouchUp(0, scenekit::ScreenCenter(ButtonOf(*mgr, wrongA).sceneObject()));
    Input::InjectTouchUp(1, scenekit::ScreenCenter(ButtonOf(*mgr, wrongB).sceneObject()));
    Frames(2);
    EXPECT_FALSE(mgr->m_tTimer->m_bTimering);
    for (int kind = 0; kind < 5; ++kind) EXPECT_FALSE(ButtonOf(*mgr, kind).interactable()) << kind;
    Seconds(3);
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_EQ(gameOverLoads, 1);
}

TEST_F(Game2Test, WithoutAPressTheTimeoutLoses) {
    Game2_Fruit_Mgr* mgr = Play(1);
    AwaitAnswers(*mgr);
    // The two waits bracket the timeout: nothing may happen by 4.9 s after the buttons come alive,
    // and the loss must be there by 5.1 s.
    Seconds(4.9f);
    EXPECT_FALSE(ScenesMgr::Instance()->m_bSceneChanging);
    Seconds(0.2f);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
}

// Stage 1: fruits at 0, 1 and 2 s crossing in 0.95 s; buttons and count from 2.55 s.
TEST_F(Game2Test, TheParadeRunsOnItsScheduleAndTheButtonsWaitForIt) {
    Game2_Fruit_Mgr* mgr = Play(1);
    Frames(1);
    EXPECT_EQ(mgr->m_nFruitOrder.size(), 1u);
    // Looked up while only one fruit has entered, so it is surely the first. The reference is read
    // again after the crossing, so that fruit must still exist then.
    Transform& first = FindObjectOfType<Game2_Fruit>()->transform();
    EXPECT_NEAR(first.position().x, MainCameraHalfExtents().x + 1.34f, 0.3f);
    // About 0.98 s in total: past the 0.95 s crossing, so the fruit rests at its left end, yet
    // before the second one enters at 1 s.
    Seconds(0.96f);
    EXPECT_FLOAT_EQ(first.position().x, -1.5f - MainCameraHalfExtents().x);
    EXPECT_EQ(mgr->m_nFruitOrder.size(), 1u);
    Seconds(0.1f);
    EXPECT_EQ(mgr->m_nFruitOrder.size(), 2u);
    Seconds(1.0f);
    EXPECT_EQ(mgr->m_nFruitOrder.size(), 3u);
    Seconds(0.4f);  // 2.47 s
    // Uses the correct kind on purpose, since a wrong one would leave the count at zero even with
    // live buttons.
    Press(*mgr, mgr->m_nFruitOrder.front());
    EXPECT_EQ(mgr->m_nFruitCountCheck, 0) << "the buttons are still off";
    EXPECT_FALSE(mgr->m_tTimer->m_bTimering);
    Seconds(0.1f);
    EXPECT_TRUE(mgr->m_tTimer->m_bTimering);
    EXPECT_TRUE(ButtonOf(*mgr, 0).interactable());
    Seconds(1.5f);
    EXPECT_EQ(mgr->m_nFruitOrder.size(), 3u) << "no fruit after the parade";
}

TEST_F(Game2Test, HardPlaysFiveFastFruitsFromTheFirstStage) {
    Game2_Fruit_Mgr* mgr = Play(1, true);
    AwaitAnswers(*mgr);
    EXPECT_EQ(mgr->m_nFruitCount, 5);
    EXPECT_FLOAT_EQ(mgr->m_fFruitSpeed, 0.6f);
    EXPECT_EQ(mgr->m_nFruitOrder.size(), 5u);
    int shownSlots = 0;
    // Adds one for each active slot, because unused slots stay in the row as inactive children.
    for (Transform* slot : mgr->m_gAnswerSlots->transform().children()) shownSlots += slot->sceneObject().activeSelf();
    EXPECT_EQ(shownSlots, 5);
}

TEST(Game2Balance, FruitCountOffsetAndCrossingTimeByStage) {
    struct Case {
        int stage;
        bool hard;
        int count, offset;
        float speed;
    };
    // Stages are paired across each band edge, as the crossing time shortens within a band and
    // then jumps back: 0.55 s at stage 9, 1.0 s at stage 10. The hard rows show that the stage
    // makes no difference there.
    const Case cases[] = {{1, false, 3, -200, 0.95f},  {9, false, 3, -200, 0.55f}, {10, false, 4, -100, 1.0f},
                          {19, false, 4, -100, 0.55f}, {20, false, 5, 0, 1.0f},    {39, false, 5, 0, 0.55f},
                          {40, false, 5, 0, 0.6f},     {75, false, 5, 0, 0.6f},    {1, true, 5, 0, 0.6f},
                          {25, true, 5, 0, 0.6f}};
    for (const Case& c : cases) {
        const auto b = Game2_Fruit_Mgr::BalanceFor(c.stage, c.hard);
        EXPECT_EQ(b.fruitCount, c.count) << c.stage;
        EXPECT_EQ(b.startSize, c.offset) << c.stage;
        EXPECT_NEAR(b.fruitSpeed, c.speed, 1e-5f) << c.stage;
    }
}

}  // namespace
