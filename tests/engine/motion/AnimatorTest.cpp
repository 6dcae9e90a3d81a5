// Animator: transitions on bools, floats and triggers and at exit times, normalized time,
// state names, frames handed to the sink, transform offsets, re-enabling for pooled objects.
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// The fixture builds a small state machine on one character and records the paths its animator
// hands to the sink. A test changes parameters, advances game time in frames of 1/60 s, then reads
// the state's name and its time as a multiple of the state's length. Idle is added first and is
// where the character starts. The last test class builds its own object instead, because it checks
// offsets on a transform and needs none of these states.
class AnimatorTest : public testsupport::EngineTest {
protected:
    Animator* anim = nullptr;
    std::vector<std::string> shown;
    // A character: Idle (looping, 4 frames) → Die on "Die" → End at Die's end.
    void SetUp() override {
        anim = CreateObject("Character")->AddComponent<Animator>();
        anim->AddBool("Die");
        anim->AddFloat("Reverse", 1);
        anim->AddTrigger("Hit");
        AnimatorState& idle = anim->AddState("Idle", 1.0f);
        idle.frames = {"idle0", "idle1", "idle2", "idle3"};
        // The float scales Idle's playback: 1 is normal speed and -1 runs it backwards. Its
        // default of 1 matters, since these tests expect Idle to advance without setting it.
        idle.speedParameter = "Reverse";
        anim->AddState("Die", 0.5f, false);
        anim->AddState("End", 0.25f, false);
        anim->AddState("Flinch", 0.2f, false);
        anim->AddTransition("Idle", "Die").If("Die");
        anim->AddTransition("Die", "End").ExitTime(1);
        // An empty source name lets the transition leave from any state, so Hit needs no
        // transition of its own per state.
        anim->AddTransition("", "Flinch").OnTrigger("Hit");
        anim->AddTransition("Flinch", "Idle").ExitTime(1);
        anim->SetFrameSink([this](const std::string& path) { shown.push_back(path); });
    }
};

TEST_F(AnimatorTest, ABoolMovesTheStateOnAndTheStateEndMovesItFurther) {
    Seconds(0.5f);
    EXPECT_TRUE(anim->IsName("Idle"));
    anim->SetBool("Die", true);
    EXPECT_TRUE(anim->IsName("Idle")) << "the animator moves on when it advances, not at once";
    Frames(1);
    EXPECT_EQ(anim->GetCurrentStateName(), "Die");
    // The frame that takes the transition adds no time to the new state. Die therefore starts at
    // exactly 0, and 0.25 s later its 0.5 s length gives 0.5.
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
    Seconds(0.25f);
    AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Die"));
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-3);
    Seconds(0.25f);
    EXPECT_TRUE(anim->IsName("End"));
    // End lasts 0.25 s and does not loop, so one second more brings its normalized time to 1 /
    // 0.25 = 4 rather than holding it at 1.
    Seconds(1);
    EXPECT_TRUE(anim->IsName("End"));
    EXPECT_NEAR(anim->normalizedTime(), 4, 1e-2) << "a finished state's time keeps growing";
}

TEST_F(AnimatorTest, NormalizedTimeCountsLoopsAndFramesFollowIt) {
    // Four frames share a one-second loop, 0.25 s apiece. 2.3 s is 9.2 frame lengths, so indices 0
    // to 9 have come up, ten in all, and the last is 9 % 4 = 1.
    Seconds(2.3f);
    EXPECT_NEAR(anim->normalizedTime(), 2.3f, 1e-3);
    EXPECT_EQ(shown.size(), 10u) << "each frame handed over once, when it comes up";
    EXPECT_EQ(shown.back(), "idle1");
    anim->SetFloat("Reverse", -1);  // plays backwards
    Seconds(0.5f);
    EXPECT_NEAR(anim->normalizedTime(), 1.8f, 1e-3);
    // At 1.8 loops the fraction is 0.8, and 0.8 * 4 = 3.2 selects frame 3.
    EXPECT_EQ(shown.back(), "idle3");
    Time::setTimeScale(0);
    Seconds(1);
    EXPECT_NEAR(anim->normalizedTime(), 1.8f, 1e-3);
    anim->useUnscaledTime = true;
    Seconds(0.5f);
    EXPECT_NEAR(anim->normalizedTime(), 1.3f, 1e-3);
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionFromAnyStateAndIsUsedUp) {
    anim->SetTrigger("Hit");
    Frames(1);
    EXPECT_TRUE(anim->IsName("Flinch"));
    // Flinch's exit leads to Idle. A trigger still set there would start Flinch again through the
    // any-state transition.
    Seconds(0.2f);
    EXPECT_TRUE(anim->IsName("Idle")) << "the trigger did not fire again";
}

TEST_F(AnimatorTest, FloatConditionsCompareWithTheirThreshold) {
    anim->AddTransition("Idle", "End").Less("Reverse", 0);
    // The comparison is strict: 0 is not less than the threshold 0, so Idle stays.
    anim->SetFloat("Reverse", 0);
    Frames(1);
    EXPECT_TRUE(anim->IsName("Idle"));
    anim->SetFloat("Reverse", -0.5f);
    Frames(1);
    EXPECT_TRUE(anim->IsName("End"));
}

TEST_F(AnimatorTest, EnablingAgainStartsOverWithDefaultParameters) {
    anim->SetBool("Die", true);
    Seconds(1);
    ASSERT_TRUE(anim->IsName("End"));
    anim->sceneObject().SetActive(false);
    anim->sceneObject().SetActive(true);
    EXPECT_TRUE(anim->IsName("Idle"));
    EXPECT_FALSE(anim->GetBool("Die"));
    // The start state is back as soon as the object is active, before a frame runs. The two frames
    // then show that no leftover Die value moves it on.
    Frames(2);
    EXPECT_TRUE(anim->IsName("Idle"));
}

TEST_F(AnimatorTest, UnknownParametersWarnAndChangeNothing) {
    anim->SetBool("Jump_C", true);
    anim->SetFloat("Die", 2);  // a bool, not a float
    EXPECT_EQ(log().Count(LogLevel::Warning), 2);
    EXPECT_FALSE(anim->GetBool("Die"));
}

class AnimatorKeys : public testsupport::EngineTest {};

TEST_F(AnimatorKeys, OffsetsAddToTheObjectsOwnMovementAndComeOffWhenDisabled) {
    SceneObject* bob = CreateObject("Bob");
    bob->transform().SetLocalPosition({2, 0, 0});
    auto* anim = bob->AddComponent<Animator>();
    AnimatorState& s = anim->AddState("Bob", 1.0f);
    // A key holds a time, a position offset, a z rotation in degrees and a scale offset. Halfway
    // to the middle key, at 0.25 s, they give y 0.5, 45 degrees and x scale 1 + 0.5.
    s.keys = {{0, {0, 0, 0}, 0, {}}, {0.5f, {0, 1, 0}, 90, {1, 1, 0}}, {1, {0, 0, 0}, 0, {}}};
    Seconds(0.25f);
    EXPECT_NEAR(bob->transform().localPosition().y, 0.5f, 1e-3);
    EXPECT_NEAR(bob->transform().localEulerAngles().z, 45, 0.1f);
    EXPECT_NEAR(bob->transform().localScale().x, 1.5f, 1e-3);
    // The position read here already includes the animator's offset. The next advance must replace
    // that offset, not stack a second one, so y ends at 1 while x keeps the added unit: 2 + 1 = 3.
    bob->transform().SetLocalPosition(bob->transform().localPosition() + Vec3{1, 0, 0});  // gameplay moves it
    Seconds(0.25f);
    EXPECT_NEAR(bob->transform().localPosition().x, 3, 1e-3);
    EXPECT_NEAR(bob->transform().localPosition().y, 1, 1e-3);
    anim->SetEnabled(false);
    EXPECT_NEAR(bob->transform().localPosition().y, 0, 1e-5);
    EXPECT_NEAR(bob->transform().localScale().x, 1, 1e-5);
    EXPECT_NEAR(mathf::DeltaAngle(bob->transform().localEulerAngles().z, 0), 0, 1e-3);
}

}  // namespace
