// Touch phases built per frame from injected events, and the mouse acting as touch 0.
#include "engine/Input.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// The watcher notes every touch it sees in each Update, so a test can inject events, run frames
// and compare the whole history of phases. SetUp builds it in a scene and runs one frame before a
// test injects anything.
class Watcher : public Component {
public:
    std::vector<std::pair<int, TouchPhase>> seen;

protected:
    void Update() override {
        for (const Touch& t : Input::touches()) seen.emplace_back(t.fingerId, t.phase);
    }
};

class InputTest : public testsupport::EngineTest {
protected:
    Watcher* w = nullptr;
    void SetUp() override {
        LoadScene("S", [this] { w = CreateObject("W")->AddComponent<Watcher>(); });
        Frames(1);
    }
    using Seen = std::vector<std::pair<int, TouchPhase>>;
};

TEST_F(InputTest, ATapQueuedInOneFrameShowsBeganThenEnded) {
    Input::InjectTouchDown(3, {10, 10});
    // Both events are queued before any frame runs. The release waits for the second frame so the
    // press is not lost, and the third adds nothing.
    Input::InjectTouchUp(3, {10, 10});
    Frames(3);
    EXPECT_EQ(w->seen, (Seen{{3, TouchPhase::Began}, {3, TouchPhase::Ended}}));
}

TEST_F(InputTest, PhasesOfADragWithTwoFingers) {
    TouchDown({0, 0}, 0);
    TouchDown({50, 50}, 1);
    TouchMove({5, 0}, 0);
    TouchUp({5, 0}, 0);
    Frames(1);
    // Read frame by frame: 0 begins; 0 rests as 1 begins; 0 moves; 0 ends; then 1 remains alone. A
    // finger without an event still reports Stationary.
    EXPECT_EQ(w->seen, (Seen{{0, TouchPhase::Began},
                             {0, TouchPhase::Stationary},
                             {1, TouchPhase::Began},
                             {0, TouchPhase::Moved},
                             {1, TouchPhase::Stationary},
                             {0, TouchPhase::Ended},
                             {1, TouchPhase::Stationary},
                             {1, TouchPhase::Stationary}}));
}

TEST_F(InputTest, MouseActsAsTouchZeroWithoutATouchScreen) {
    Input::InjectMouseDown(0, {100, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 200}));
    Input::InjectMouseMove({110, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The down flag lasts one frame, while GetMouseButton holds until release.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::InjectMouseUp(0, {110, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch is listed for one frame and then gone.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
