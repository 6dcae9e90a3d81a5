// Tweens: exact end values, eases, sequences (append/insert overlap, loops), time scale,
// kills and destroyed targets, jumps, pooled handles.
#include <functional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/motion/Tweens.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Tweens are started on fresh transforms, game time is advanced in frames of 1/60 s, and the
// values are compared with ones worked out by hand. Starting a tween returns a handle for setting
// its ease, loops, delay or callbacks; the tween runs on even if the handle is dropped. A sequence
// takes tweens over and plays them on its own timeline. Several tests also count the active
// tweens, which shows that finished or killed ones are really gone.
class TweenTest : public testsupport::EngineTest {
protected:
    Transform& NewTransform(Vec3 at = {}) {
        Transform& t = CreateObject("T")->transform();
        t.SetPosition(at);
        return t;
    }
};

struct EndCase {
    const char* name;
    std::function<void(Transform&, float)> start;  // starts a tween of the given duration
    std::function<void(const Transform&)> expectEnd;
};

TEST_F(TweenTest, EveryKindOfTweenEndsExactlyOnItsEndValueAtItsEndTime) {
    // The tweens read and write these two through references, so they have to outlive the loop
    // below.
    float alpha = 1;
    Color colour = Color::White();
    const std::vector<EndCase> cases = {
        {"Move",
         [](Transform& t, float d) {
             Tweens::Move(t, {0.3f, -1.7f, 0}, d);
         },
         [](const Transform& t) { EXPECT_EQ(t.position(), Vec3(0.3f, -1.7f, 0)); }},
        {"MoveY", [](Transform& t, float d) { Tweens::MoveY(t, -8.1f, d); },
         [](const Transform& t) { EXPECT_EQ(t.position(), Vec3(0.7f, -8.1f, 0)); }},
        {"LocalMoveX", [](Transform& t, float d) { Tweens::LocalMoveX(t, 3.3f, d); },
         [](const Transform& t) { EXPECT_EQ(t.localPosition(), Vec3(3.3f, 0.2f, 0)); }},
        {"ScaleY", [](Transform& t, float d) { Tweens::ScaleY(t, 0.1f, d); },
         [](const Transform& t) { EXPECT_EQ(t.localScale(), Vec3(1, 0.1f, 1)); }},
        {"Scale", [](Transform& t, float d) { Tweens::Scale(t, 0.05f, d); },
         [](const Transform& t) { EXPECT_EQ(t.localScale(), Vec3(0.05f, 0.05f, 0.05f)); }},
        {"Rotate",
         [](Transform& t, float d) {
             // Angles read back in the range from 0 to 360, so -10 appears as 350.
             Tweens::Rotate(t, {0, 0, -10}, d);
         },
         [](const Transform& t) { EXPECT_NEAR(t.eulerAngles().z, 350, 1e-3); }},
        {"Jump",
         [](Transform& t, float d) {
             Tweens::Jump(t, {2.9f, -3.1f, 0}, 5, 1, d);
         },
         [](const Transform& t) { EXPECT_EQ(t.position(), Vec3(2.9f, -3.1f, 0)); }},
        {"FloatTo",
         [&](Transform&, float d) { Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.3f, d); },
         [&](const Transform&) { EXPECT_EQ(alpha, 0.3f); }},
        {"ColorTo",
         [&](Transform&, float d) {
             Tweens::To([&] { return colour; }, [&](Color c) { colour = c; }, Color(0.1f, 0.2f, 0.3f, 0), d);
         },
         [&](const Transform&) { EXPECT_EQ(colour, Color(0.1f, 0.2f, 0.3f, 0)); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The start is off zero on x and y, so a single-axis tween that disturbed the other axis
        // would show: MoveY must leave x at 0.7, and LocalMoveX must leave y at 0.2.
        Transform& t = NewTransform({0.7f, 0.2f, 0});
        c.start(t, 0.7f);
        // 0.7 s is 42 frames. The checks for positions, scales, floats and colours use exact
        // equality, so a tween has to write its end value itself rather than a result computed
        // from summed frame times.
        Seconds(0.7f);
        c.expectEnd(t);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, TheDefaultEaseIsQuadOutAndOthersCanBeChosen) {
    Transform& a = NewTransform();
    Transform& b = NewTransform();
    Transform& c = NewTransform();
    Tweens::MoveX(a, 10, 1);
    Tweens::MoveX(b, 10, 1).SetEase(Ease::Linear);
    Tweens::MoveX(c, 10, 1).SetEase(Ease::OutSine);
    Seconds(0.5f);
    EXPECT_NEAR(a.position().x, 7.5f, 1e-3);  // 1 - (1 - 0.5)^2
    EXPECT_NEAR(b.position().x, 5.0f, 1e-3);
    // Sine out is sin(t * pi / 2), so half the time gives about 7.07 of the 10.
    EXPECT_NEAR(c.position().x, 10 * std::sin(kPi / 4), 1e-3);
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop counts through the enum's values from 0 and stops at InOutBounce; an ease declared
    // after that one would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.999f), 1, 0.05f) << "no jump at the end";
    }
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
    Transform& t = NewTransform();
    t.SetEulerAngles({0, 0, 350});
    Tweens::Rotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    // From 350 to 10 the short way is 20 degrees up through 0, so halfway is 0. The long way would
    // be at 180. DeltaAngle makes a reading just below 360 count as close to 0.
    Seconds(0.5f);
    EXPECT_NEAR(mathf::DeltaAngle(t.eulerAngles().z, 0), 0, 0.2f) << "went the long way round";
}

TEST_F(TweenTest, ASequenceOverlapsInsertedTweensWithAppendedOnes) {
    Transform& t = NewTransform();
    std::vector<std::string> calls;
    Sequence s = Tweens::NewSequence();
    // Append places a tween at the sequence's current end and Insert at a given time. The first
    // move fills 0 to 1 s, the scale 0.5 to 1.5 s and the second move 1.5 to 2.5 s.
    s.Append(Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear))
        .Insert(0.5f, Tweens::ScaleY(t, 2, 1).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(t, 0, 1).SetEase(Ease::Linear))  // after everything so far: 1.5 s
        .InsertCallback(1.5f, [&] { calls.push_back("back"); });
    s.OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    // The move is three quarters done, at 7.5. The scale started at 0.5 s, so it is a quarter of
    // the way from 1 to 2.
    Seconds(0.75f);
    EXPECT_NEAR(t.position().x, 7.5f, 1e-3);
    EXPECT_NEAR(t.localScale().y, 1.25f, 1e-3);
    Seconds(0.75f);  // 1.5 s
    EXPECT_EQ(t.position().x, 10);
    EXPECT_EQ(t.localScale().y, 2);
    EXPECT_EQ(calls, std::vector<std::string>{"back"});
    // The second move reads its start when its turn comes: from 10 to 0, halfway is 5. Had it read
    // x on creation, it would have gone from 0 to 0.
    Seconds(0.5f);
    EXPECT_NEAR(t.position().x, 5, 1e-3);
    Seconds(0.5f);
    EXPECT_EQ(t.position().x, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"back", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteAfterTheLast) {
    struct Case {
        LoopType type;
        float at1_25;  // x after 1.25 s of a 0→1 move of 1 s
        float end;
    };
    // After 1.25 s a quarter of the second loop has run. Restart begins again at 0 and stands at
    // 0.25, while Yoyo runs back from 1 and stands at 0.75. With three loops, an odd number,
    // Yoyo's last pass goes forwards, so both end at 1.
    for (const Case& c : {Case{LoopType::Restart, 0.25f, 1}, Case{LoopType::Yoyo, 0.75f, 1}}) {
        Transform& t = NewTransform();
        int completions = 0;
        Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] { ++completions; });
        Seconds(1.25f);
        EXPECT_NEAR(t.position().x, c.at1_25, 1e-3);
        Seconds(1.75f);
        EXPECT_EQ(t.position().x, c.end);
        // Completion is reported for the whole run, not once per loop.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, AnEndlessRestartSequenceKeepsReplayingFromItsFirstStart) {
    Transform& fire = NewTransform({0, 0.4f, 0});
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveY(fire, -0.4f, 0.5f)).Append(Tweens::LocalMoveY(fire, 0.4f, 0.5f));
    // A loop count of -1 never ends, so the sequence stays active and its completion callback is
    // not called.
    s.SetLoops(-1, LoopType::Restart);
    bool completed = false;
    s.OnComplete([&] { completed = true; });
    Seconds(10.25f);                                                 // ten loops and a quarter
    EXPECT_NEAR(fire.localPosition().y, 0.4f - 0.8f * 0.75f, 1e-3);  // quad out at half of the first move
    // This is the end of the first move in the eleventh loop. Reaching -0.4 again shows that
    // replays do not drift.
    Seconds(0.25f);
    EXPECT_NEAR(fire.localPosition().y, -0.4f, 1e-3);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, OnlyTweensThatIgnoreTheTimeScaleMoveWhileItIsZero) {
    Transform& real = NewTransform();
    Transform& game = NewTransform();
    Tweens::LocalMoveY(real, 1, 1).SetIgnoreTimeScale();
    Tweens::LocalMoveY(game, 1, 1);
    Time::setTimeScale(0);
    Seconds(1.0f);
    EXPECT_EQ(real.localPosition().y, 1);
    EXPECT_EQ(game.localPosition().y, 0);
    Time::setTimeScale(1);
    // The paused second is not made up for: the scaled tween still needs its full duration once
    // time runs again.
    Seconds(1.0f);
    EXPECT_EQ(game.localPosition().y, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheDelayEnds) {
    Transform& t = NewTransform();
    Tweens::MoveX(t, 2, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    t.SetPosition({1, 0, 0});  // moved by someone else during the delay
    // The delay ends here and the tween takes x = 1 as its start. Halfway to 2 is then 1.5; a
    // start read on creation would give 1 there.
    Seconds(0.25f);
    EXPECT_NEAR(t.position().x, 1, 1e-3);
    Seconds(0.25f);
    EXPECT_NEAR(t.position().x, 1.5f, 1e-3);
}

TEST_F(TweenTest, KillingLeavesValuesWhereTheyStoodWithoutCompleting) {
    Transform& t = NewTransform();
    Transform& other = NewTransform();
    int completions = 0;
    Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Sequence s = Tweens::NewSequence();
    // Join starts the second scale together with the first, so the sequence holds tweens of two
    // different targets.
    s.Append(Tweens::ScaleX(t, 3, 1)).Join(Tweens::ScaleX(other, 3, 1)).OnComplete([&] { ++completions; });
    Tween unrelated = Tweens::MoveY(other, 5, 1);
    Seconds(0.5f);
    const Vec3 stood = t.position();

    // A sequence is killed as a whole when one of its tweens belongs to the target, and counts as
    // one.
    EXPECT_EQ(Tweens::Kill(t), 2) << "its own tween and the sequence holding one of its tweens";
    Seconds(1);
    EXPECT_EQ(t.position(), stood);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(other.position().y, 5) << "tweens of other targets go on";
    // This one ended by finishing: its second was up halfway through the wait.
    EXPECT_FALSE(unrelated.IsActive());
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    class Fader : public Component {
    public:
        float alpha = 1;
    };
    SceneObject* obj = CreateObject("Doomed");
    auto* fader = obj->AddComponent<Fader>();
    int completions = 0;
    Tweens::Jump(obj->transform(), {3, 0, 0}, 1, 2, 1).OnComplete([&] { ++completions; });
    // The getter and setter hold a bare pointer the tween system knows nothing about. SetTarget
    // ties the tween to the component, so it ends with it instead of calling them afterwards.
    Tweens::To([fader] { return fader->alpha; }, [fader](float a) { fader->alpha = a; }, 0, 1)
        .SetTarget(*fader)
        .OnComplete([&] { ++completions; });
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.2f).Append(Tweens::Scale(obj->transform(), 2, 1));
    // The interval is over at 0.2 s, so the scale inside the sequence is already running when its
    // target is destroyed.
    Seconds(0.3f);
    Destroy(obj);
    Seconds(1.5f);  // a use after free here is caught by the sanitizers
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, JumpsHopAboveTheLineAndLandOnTheEnd) {
    struct Case {
        int jumps;
        float midHeight;  // y halfway through a jump of height 2 on flat ground
    };
    // Halfway through, a single hop is at its top, 2. With two hops that moment lies between them,
    // on the ground, so the height is 0.
    for (const Case& c : {Case{1, 2}, Case{2, 0}}) {
        SCOPED_TRACE(c.jumps);
        Transform& t = NewTransform({-1, 0, 0});
        Tweens::Jump(t, {3, 0, 0}, 2, c.jumps, 1).SetEase(Ease::Linear);
        Seconds(0.5f);
        EXPECT_NEAR(t.position().x, 1, 1e-3);
        EXPECT_NEAR(t.position().y, c.midHeight, 1e-3);
        Seconds(0.5f);
        EXPECT_EQ(t.position(), Vec3(3, 0, 0));
    }
}

TEST_F(TweenTest, AStaleHandleNeverTouchesTheTweenThatReusesItsRecord) {
    Transform& t = NewTransform();
    Tween first = Tweens::MoveX(t, 1, 0.1f);
    Seconds(0.2f);
    EXPECT_FALSE(first.IsActive());
    Tween second = Tweens::MoveX(t, 5, 1);
    first.Kill();
    // If the old handle still reached the reused record, Kill would stop the second tween and -1
    // would make it endless. Its arrival at 5 and the active count of 0 rule out both.
    first.SetLoops(-1);
    EXPECT_TRUE(second.IsActive());
    Seconds(1);
    EXPECT_EQ(t.position().x, 5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    Transform& t = NewTransform();
    Tween chained;
    // The new tween is started while the finished one is still being handled, and takes x on from
    // 1 to 2.
    Tweens::MoveX(t, 1, 0.5f).OnComplete([&] { chained = Tweens::MoveX(t, 2, 0.5f); });
    Sequence s = Tweens::NewSequence();
    // The sequence kills itself from its own callback at 0.25 s. The move appended after it never
    // starts, which is why y is still 0 at the end.
    s.AppendInterval(0.25f).AppendCallback([&] { s.Kill(); }).Append(Tweens::MoveY(t, 9, 1));
    // The two chained halves need one second; the extra tenth leaves room for the second to
    // finish.
    Seconds(1.1f);
    EXPECT_EQ(t.position(), Vec3(2, 0, 0));
    EXPECT_FALSE(chained.IsActive());
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
