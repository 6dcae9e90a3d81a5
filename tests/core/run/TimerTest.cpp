// The stage timer: counting on game time, the timeout frame, pausing and its handlers.
#include <vector>

#include "core/run/Timer.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "kit/SceneKit.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// A handler is registered in SetUp under the address of calls, and that address is also the key a
// test uses to remove it.
class TimerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        LoadScene("S", [this] { timer = scenekit::CreateTimerBar(scenekit::CreateCanvas(), 15.0f); });
        Frames(1);
        timer->EventMethod.Add(&calls, [this] { calls.push_back(1); });
    }
    Timer* timer = nullptr;
    std::vector<int> calls;
};

TEST_F(TimerTest, FifteenSecondsTimeOutOnTheFrameAfterTheBarEmpties) {
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 15.0f);
    timer->m_bTimering = true;
    // At 60 frames a second, 899 frames are about 14.98 s, so a sliver of the 15 s is left. The
    // next three frames empty the bar and then reach the separate timeout frame.
    Frames(899);
    EXPECT_TRUE(calls.empty());
    EXPECT_GT(timer->TimeLeft(), 0.0f);
    Frames(3);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(timer->m_bTimering);
    EXPECT_EQ(timer->TimeLeft(), 0.0f);
    Frames(60);
    EXPECT_EQ(calls.size(), 1u) << "a timed-out timer stays idle";
}

TEST_F(TimerTest, PausingStopsTheCount) {
    timer->m_bTimering = true;
    Frames(60);
    const float left = timer->TimeLeft();
    Time::setTimeScale(0);
    // 2000 frames are over 33 s, more than the whole bar, so a count that ignored either kind of
    // pause would have timed out.
    Frames(2000);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), left);
    Time::setTimeScale(1);
    timer->m_bTimering = false;
    Frames(2000);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), left);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimerTest, HandlersRunInRegistrationOrderAndCanBeRemoved) {
    int second = 0;
    timer->EventMethod.Add(&second, [&] { calls.push_back(2); });
    // SetRivive both refills and starts the timer: m_bTimering is not set here, yet the timeout
    // comes. It also works on a timer that has already run out.
    timer->SetRivive();
    Seconds(15.1f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    timer->EventMethod.Remove(&calls);
    timer->SetRivive();
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 15.0f);
    Seconds(15.1f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

}  // namespace
