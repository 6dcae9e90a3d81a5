// Timed routines and delayed calls: game time vs real time, ownership, nesting.
#include <vector>

#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Component with routines that leave a mark at each point they reach, so a test can read how far
// one has run. The counter serves Forever() and the delayed calls.
class Runner : public Component {
public:
    std::vector<std::string> marks;
    int ticks = 0;
    void Tick() { ++ticks; }
    void Untick() { --ticks; }  // never exposed

    // The real-time wait begins only once the game-time wait is over, so the two delays add up and
    // never overlap.
    Routine Waits(float game, float real) {
        co_await WaitSeconds{game};
        marks.push_back("game");
        co_await WaitRealSeconds{real};
        marks.push_back("real");
    }
    Routine Inner() {
        marks.push_back("inner-start");
        co_await NextFrame{};
        marks.push_back("inner-end");
    }
    // Awaiting Inner() runs it at once up to its own wait, so "outer-start" and "inner-start" are
    // marked in the same step.
    Routine Outer() {
        marks.push_back("outer-start");
        co_await Inner();
        marks.push_back("outer-end");
        co_await Inner();
        marks.push_back("done");
    }
    // Counts before it waits, so starting the routine already gives one tick: a start and 3 frames
    // make 4.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine StopsItself() {
        marks.push_back("before");
        // The call does not cut the body short here. Control returns and runs on to the next
        // co_await, from which the routine is not resumed.
        StopAllRoutines();
        co_await NextFrame{};
        marks.push_back("after");  // never reached
    }

protected:
    // Calls by name find only methods exposed here. The scene load in SetUp() has run this before
    // a test makes its first call.
    void Awake() override { Expose("Tick", &Runner::Tick); }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    Runner* runner = nullptr;
    void SetUp() override {
        // The scene owns the component; the fixture just keeps a pointer to it, valid until the
        // object is destroyed.
        LoadScene("S", [this] { runner = CreateObject("R")->AddComponent<Runner>(); });
    }
};

TEST_F(RoutineTest, GameTimeWaitFreezesAtTimeScaleZeroButRealTimeWaitDoesNot) {
    runner->StartRoutine(runner->Waits(1.0f, 1.0f));
    Seconds(0.5f);
    Time::setTimeScale(0);
    Seconds(3.0f);
    EXPECT_TRUE(runner->marks.empty()) << "game-time wait advanced while paused";
    Time::setTimeScale(1);
    // 0.5 s before the pause and 0.55 s after it make 1.05 s of game time, just past the 1 s wait.
    // The 3 s in between count for nothing.
    Seconds(0.55f);
    ASSERT_EQ(runner->marks, std::vector<std::string>{"game"});
    Time::setTimeScale(0);
    // The game clock stands still again, so only the real-time wait can finish here.
    Seconds(1.05f);
    EXPECT_EQ(runner->marks, (std::vector<std::string>{"game", "real"}));
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFrameTheTimeIsReached) {
    runner->StartRoutine(runner->Waits(0.5f, 0));
    // 29 frames are about 0.483 s, one frame short of the half second.
    Frames(29);
    EXPECT_TRUE(runner->marks.empty());
    Frames(1);  // 30 frames of 1/60 s
    EXPECT_EQ(runner->marks, std::vector<std::string>{"game"});
    Frames(1);  // even a zero wait is never satisfied in the frame it was issued
    EXPECT_EQ(runner->marks.size(), 2u);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerContinues) {
    runner->StartRoutine(runner->Outer());
    // StartRoutine() runs the body up to its first wait before it returns; no frame has passed
    // yet.
    EXPECT_EQ(runner->marks, (std::vector<std::string>{"outer-start", "inner-start"}));
    Frames(1);
    // One frame finishes the first Inner(), returns to Outer() and enters the second Inner(),
    // which stops at a wait of its own.
    EXPECT_EQ(runner->marks,
              (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end", "inner-start"}));
    Frames(1);
    EXPECT_EQ(runner->marks.back(), "done");
    EXPECT_EQ(engine().scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsRoutinesButDisablingTheComponentDoesNot) {
    runner->StartRoutine(runner->Forever());
    Frames(3);
    EXPECT_EQ(runner->ticks, 4);
    runner->SetEnabled(false);
    Frames(3);
    // 4 ticks so far and one for each of the 3 frames.
    EXPECT_EQ(runner->ticks, 7) << "disabling must not stop routines";
    runner->SetEnabled(true);
    runner->sceneObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(runner->ticks, 7);
    // The routine is removed from the scheduler, not merely paused, so the activation below has
    // nothing to resume.
    EXPECT_EQ(engine().scheduler().routineCount(), 0u);
    runner->sceneObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(runner->ticks, 7) << "a stopped routine never comes back";
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideARoutineEndsItAtItsNextWait) {
    runner->StartRoutine(runner->StopsItself());
    Frames(2);
    EXPECT_EQ(runner->marks, std::vector<std::string>{"before"});
    EXPECT_EQ(engine().scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsRoutinesAndDelayedCalls) {
    runner->StartRoutine(runner->Forever());
    runner->Invoke("Tick", 0.5f);
    Destroy(&runner->sceneObject());
    // One second of frames, well past the half-second delay, so a call that outlived its owner
    // would come due in this run. The runner must not be read from here on.
    Frames(60);
    EXPECT_EQ(engine().scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsFollowGameTimeAndCanBeCancelled) {
    runner->Invoke("Tick", 1.0f);
    runner->Invoke("Tick", 2.0f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    Seconds(0.9f);
    Time::setTimeScale(0);
    Seconds(5);
    EXPECT_EQ(runner->ticks, 0);
    Time::setTimeScale(1);
    // Game time is now about 1.1 s: the first call was due at 1.0 s and the second is still
    // waiting for 2.0 s.
    Seconds(0.2f);
    EXPECT_EQ(runner->ticks, 1);
    // Drops the call still pending. Game time then runs to about 3.1 s, beyond the moment it was
    // due.
    runner->CancelInvoke("Tick");
    Seconds(2);
    EXPECT_EQ(runner->ticks, 1);
    EXPECT_FALSE(runner->IsInvoking("Tick"));
}

// A delayed call named by the method is the one exposed under its name: the same call, seen
// and cancelled by that name; a method never exposed is one error line.
TEST_F(RoutineTest, ADelayedCallByMethodIsTheExposedOne) {
    runner->Invoke(&Runner::Tick, 1.0f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    Seconds(1.1f);
    EXPECT_EQ(runner->ticks, 1);
    runner->Invoke(&Runner::Tick, 1.0f);
    // Cancelling by name reaches a call that was made through the method pointer.
    runner->CancelInvoke("Tick");
    Seconds(2);
    EXPECT_EQ(runner->ticks, 1);
    runner->Invoke(&Runner::Untick, 0.1f);
    Frames(10);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
    // Had Untick run, the counter would be back at 0.
    EXPECT_EQ(runner->ticks, 1);
}

TEST_F(RoutineTest, UnknownMethodNamesAreOneErrorLineNeverACrash) {
    runner->Invoke("NoSuchMethod", 0.1f);
    SendMessage(runner->sceneObject(), "NoSuchMethod");
    Frames(10);
    // One line from Invoke and one from SendMessage; the ten frames add no more.
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
    EXPECT_TRUE(log().Contains("NoSuchMethod"));
    SendMessage(runner->sceneObject(), "Tick");
    // SendMessage calls the method before it returns, so no frame is needed here.
    EXPECT_EQ(runner->ticks, 1);
}

}  // namespace
