// Each action is answered where it happened: the kit's marks are a fixed set reused in turn,
// gentle under reduced motion without changing their time, and the mini-games show the truth
// at a wrong action (Game0's true count, Game2's wrong place and the fruit that was due).
#include <gtest/gtest.h>

#include "core/save/PlayerSettings.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/ActionFeedback.h"
#include "kit/SceneKit.h"
#include "minigames/game00/Game0Scene.h"
#include "minigames/game00/Game0_Control.h"
#include "minigames/game02/Game2Scene.h"
#include "minigames/game02/Game2_Fruit_Mgr.h"
#include "support/GameTest.h"
#include "ui/settings/StageSettings.h"

using namespace eng;

namespace {

// The cases load a real mini-game, cause marks either by calling ActionFeedback directly or by
// tapping, and then look at the marks' child objects: Burst, Badge, Label and Picture. LastMark()
// gives the newest mark and LastMark(n) the one shown n marks before it, so the order in which
// marks appear is part of what is checked. The scene is loaded through Load, which sets the random
// seed first and hands back the feedback object that belongs to that scene.
class ActionFeedbackTest : public testsupport::GameTest {
protected:
    // The player settings outlive a case, so they are put back in the destructor, which runs even
    // when an ASSERT has ended the case early.
    ~ActionFeedbackTest() override { PlayerSettings::Reset(); }
    void SetUp() override {
        engine().scenes().Register("Game0", WithStageSettings(BuildGame0Scene));
        engine().scenes().Register("Game2", WithStageSettings(BuildGame2Scene));
        RegisterPlainScene("GameOver");
        StartServices();
    }
    ActionFeedback& Load(const char* scene, uint32_t seed = 1) {
        // Seeded before the load, so the fruit and the answers a game draws are the same in each
        // run and a case can count on them.
        Random::InitState(seed);
        SceneManager::LoadScene(scene);
        Frames(1);
        ActionFeedback* feedback = ActionFeedback::Current();
        EXPECT_NE(feedback, nullptr);
        return *feedback;
    }
    static const SceneObject& Part(const SceneObject& mark, const char* name) {
        // Looks a part up by name whether it is showing or not; a mark hides the parts it does not
        // need but keeps them as children.
        return mark.transform().FindChild(name)->sceneObject();
    }
    static bool Shows(const SceneObject& mark, const char* part) { return Part(mark, part).activeSelf(); }
    static const Sprite* BadgeOf(const SceneObject& mark) {
        // A bare pointer for comparing with the art: the checks ask whether it is the same sprite
        // object, not whether it looks alike.
        return Part(mark, "Badge").GetComponent<Image>()->sprite().get();
    }
    // The mark stands on the object: its centre is the object's centre on the screen.
    static void ExpectOn(const SceneObject& mark, SceneObject& obj) {
        const Vec2 at = scenekit::ScreenCenter(obj);
        // Half a unit of play is allowed on each axis for rounding between the object's centre and
        // the mark's place.
        EXPECT_NEAR(mark.transform().position().x, at.x, 0.5f);
        EXPECT_NEAR(mark.transform().position().y, at.y, 0.5f);
    }
};

TEST_F(ActionFeedbackTest, MarksAreReusedInTurnAndHideAfterTheirTime) {
    ActionFeedback& feedback = Load("Game0");
    SceneObject& target = *Find("Target");
    // Counted before any action, so the equal count further down shows that the marks were built
    // with the scene and that showing one adds nothing.
    const int marksBuilt = feedback.transform().childCount();
    ASSERT_EQ(marksBuilt, ActionFeedback::kMarks);

    ActionFeedback::At(target, Verdict::Right);
    const SceneObject* first = feedback.LastMark();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(Shows(*first, "Burst"));
    EXPECT_FALSE(Shows(*first, "Label"));
    EXPECT_EQ(BadgeOf(*first), scenekit::Art("UI/Feedback/Tick").get());
    ExpectOn(*first, target);

    // Starts at 1 because the mark above already took one. After the loop each mark has been used
    // once, so the next call has to come round to the first.
    for (int i = 1; i < ActionFeedback::kMarks; ++i) ActionFeedback::AtScreen({100, 100}, Verdict::Wrong);
    ActionFeedback::At(target, Verdict::Wrong, ActionCue().Label("+1"));
    EXPECT_EQ(feedback.LastMark(), first) << "the oldest mark is taken again";
    EXPECT_EQ(feedback.transform().childCount(), marksBuilt) << "nothing is built at an action";
    // The first mark carried a tick and no label, and now has a cross and "+1", so a reused mark
    // must set all its parts again and keep nothing from its last turn.
    EXPECT_EQ(BadgeOf(*first), scenekit::Art("UI/Feedback/Cross").get());
    EXPECT_TRUE(Shows(*first, "Label"));
    EXPECT_EQ(Part(*first, "Label").GetComponent<Text>()->text(), "+1");

    Seconds(ActionFeedback::kMarkSeconds + 0.05f);
    // All the marks were shown without a frame between them, so they run out together and one wait
    // covers them. LastMark(i) walks back through the whole set.
    for (int i = 0; i < ActionFeedback::kMarks; ++i) EXPECT_FALSE(feedback.LastMark(i)->activeSelf()) << i;
}

TEST_F(ActionFeedbackTest, ReducedMotionShowsAStillBadgeForTheSameTime) {
    // Changed before the scene is loaded, so the setting already holds when the feedback object is
    // built.
    PlayerSettings::Change({.language = "en", .reducedMotion = true});
    ActionFeedback& feedback = Load("Game0");
    ActionFeedback::At(*Find("Target"), Verdict::Right, ActionCue().Label("+1"));
    const SceneObject& mark = *feedback.LastMark();
    const Transform& badge = Part(mark, "Badge").transform();
    const Transform& label = Part(mark, "Label").transform();
    const Transform& ring = Part(mark, "Burst").transform();
    const Image& ringImage = *ring.sceneObject().GetComponent<Image>();
    // The label's place and the ring's size are taken as found, since only their standing still
    // matters. The badge is held to exactly 1 instead, which also rules out a size that is steady
    // but wrong.
    const Vec3 labelAt = label.localPosition();
    const float ringScale = ring.localScale().x;
    // The checks come before Frames(1), so the first look is at the mark as it appears, before any
    // frame could have moved it.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FLOAT_EQ(ring.localScale().x, ringScale) << "no growing flash, frame " << frame;
        EXPECT_FLOAT_EQ(ringImage.color().a, 1.0f) << "no fading flash, frame " << frame;
        EXPECT_FLOAT_EQ(badge.localScale().x, 1.0f) << "frame " << frame;
        EXPECT_FLOAT_EQ(label.localPosition().y, labelAt.y) << "frame " << frame;
        Frames(1);
    }
    // Without this the loop could have passed on a mark that was already hidden, where nothing
    // moves anyway.
    ASSERT_TRUE(mark.activeSelf());
    // A full mark time on top of the twenty frames, so the mark is surely due to be gone, with no
    // need to know the exact moment.
    Seconds(ActionFeedback::kMarkSeconds);
    EXPECT_FALSE(mark.activeSelf());
}

// Stage 1: the tent waits 1.5 s, opens for 1.5 s, takes 1 s to close: answers at 4 s.
constexpr float kGame0AnswersLiveAt = 4.05f;

TEST_F(ActionFeedbackTest, Game0AWrongTapShowsTheTrueCount) {
    ActionFeedback& feedback = Load("Game0", 3);
    auto* game = FindObjectOfType<Game0_Control>();
    Seconds(kGame0AnswersLiveAt);
    // The case needs both the true count and the number above it among the answers. The seed
    // settles which are offered, and the asserts end the case at once if either button is not
    // there.
    SceneObject* right = game->AnswerButton(game->m_nFruitCount);
    ASSERT_NE(right, nullptr);
    SceneObject* wrong = game->AnswerButton(game->m_nFruitCount + 1);
    ASSERT_NE(wrong, nullptr);
    TapUi(*wrong);

    // One tap makes two marks, the cross on the pressed button and then the light on the true
    // count. That is why the lit one is LastMark() and the crossed one LastMark(1).
    ASSERT_EQ(feedback.timesShown(), 2);
    const SceneObject& lit = *feedback.LastMark();
    ExpectOn(lit, *right);
    EXPECT_TRUE(Shows(lit, "Burst")) << "the true count is lit";
    EXPECT_FALSE(Shows(lit, "Badge")) << "as the answer, not as the player's action";
    const SceneObject& crossed = *feedback.LastMark(1);
    ExpectOn(crossed, *wrong);
    EXPECT_EQ(BadgeOf(crossed), scenekit::Art("UI/Feedback/Cross").get());
    // By then the tent's height has gone to zero, so the player can count the fruit again and see
    // why the answer was wrong.
    Seconds(Game0_Control::kRevealSeconds + 0.05f);
    EXPECT_NEAR(Find("Tent")->transform().localScale().y, 0.0f, 1e-3f) << "the counted board is shown";
}

TEST_F(ActionFeedbackTest, Game2AWrongPressMarksThePlaceAndTheFruitThatWasDue) {
    ActionFeedback& feedback = Load("Game2", 5);
    auto* mgr = FindObjectOfType<Game2_Fruit_Mgr>();
    Seconds(mgr->AnswerDelay() + 0.1f);
    // Two are needed because the first is used up by the right press and the second is the one to
    // get wrong.
    ASSERT_GE(mgr->m_nFruitOrder.size(), 2u);
    Transform& buttons = Find("Btn_Fruit")->transform();
    // The order holds child indexes of the buttons, with the fruit that is due at the front. A
    // right press takes it off, which is why front() is read again below for the next one.
    TapUi(buttons.GetChild(mgr->m_nFruitOrder.front())->sceneObject());  // the first place filled
    ASSERT_EQ(mgr->m_nFruitCountCheck, 1);
    const int due = mgr->m_nFruitOrder.front();
    // The next button round, so it always differs from the due one as long as there are at least
    // two: with four buttons, a due 3 gives 0.
    const int wrong = (due + 1) % buttons.childCount();
    TapUi(buttons.GetChild(wrong)->sceneObject());

    ASSERT_EQ(feedback.timesShown(), 3) << "the right press, then the wrong one and its place";
    const SceneObject& place = *feedback.LastMark();
    // Places are counted from 0. One is filled, so the wrong press belongs to the second place,
    // Slot1, the same number as m_nFruitCountCheck.
    ExpectOn(place, *Find("Slot1"));
    // No tick or cross stands here, because this mark shows what was due and does not judge a
    // press; the cross is on the button.
    EXPECT_FALSE(Shows(place, "Badge"));
    ASSERT_TRUE(Shows(place, "Picture"));
    const Image* dueIcon = buttons.GetChild(due)->FindChild("Icon")->sceneObject().GetComponent<Image>();
    // The expected picture is taken from the due button's own icon, so the check holds whichever
    // fruit the seed has drawn.
    EXPECT_EQ(Part(place, "Picture").GetComponent<Image>()->sprite(), dueIcon->sprite());
    const SceneObject& pressed = *feedback.LastMark(1);
    ExpectOn(pressed, buttons.GetChild(wrong)->sceneObject());
    EXPECT_EQ(BadgeOf(pressed), scenekit::Art("UI/Feedback/Cross").get());
}

}  // namespace
