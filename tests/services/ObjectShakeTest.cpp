// The shake's axes, its length in frames (the physics step per frame, whatever the frame
// rate) and its exact return to the starting local position.
#include <cmath>

#include "services/Object_Shake.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class ObjectShakeTest : public testsupport::EngineTest {
protected:
    const Vec3 kOrigin{1, 2, 3};

    Object_Shake* MakeShaker() {
        SceneObject* wall = CreateObject("Wall");
        wall->transform().SetLocalPosition(kOrigin);
        auto* shake = wall->AddComponent<Object_Shake>();
        // Without this frame originPos would not be set yet, and the shake would have no starting
        // point to return to.
        Frames(1);  // starts: the origin is taken
        return shake;
    }
    Vec3 Now(Object_Shake* s) const { return s->transform().localPosition(); }
};

TEST_F(ObjectShakeTest, EachDirectionMovesOnlyItsAxesForDurationOverStepFramesThenRestoresExactly) {
    // The expected frame count is the same for each case. At 1/30 s a frame the five frames take
    // twice the real time they take at 1/60 s, since the shake's clock moves by 0.02 per frame
    // either way.
    struct Case {
        Object_Shake::Shake_Direction direction;
        float frameTime;
        bool movesX, movesY, keepsDepth;
    };
    const Case cases[] = {
        {Object_Shake::DIRECTION_X, 1 / 60.0f, true, false, false},
        {Object_Shake::DIRECTION_Y, 1 / 60.0f, false, true, false},
        {Object_Shake::DIRECTION_XY, 1 / 60.0f, true, true, true},
        {Object_Shake::DIRECTION_Y, 1 / 30.0f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " frame " << c.frameTime);
        Object_Shake* shake = MakeShaker();
        EXPECT_EQ(shake->originPos, kOrigin);
        const float amount = 0.5f;
        // 0.09 s of 0.02 s steps: clock 0, 0.02, 0.04, 0.06, 0.08 shake, 0.10 ends.
        shake->Shake(c.direction, amount, 0.09f);
        bool movedX = false, movedY = false;
        // The check comes before the frame is run, so the first pass sees the offset that Shake
        // itself applies at clock 0. The fifth frame brings the clock to 0.10, past 0.09, and ends
        // the shake.
        for (int frame = 0; frame < 5; ++frame) {
            const Vec3 p = Now(shake);
            EXPECT_NE(p, kOrigin) << "still shaking before frame " << frame;
            // The offset stays within a circle of radius amount, not a square, hence the length of
            // both axes together. The small margin absorbs float rounding.
            EXPECT_LE(std::hypot(p.x - kOrigin.x, p.y - kOrigin.y), amount + 1e-5f);
            // A shake along a single axis puts the depth at 0 while it lasts, although the
            // origin's z is 3. Only DIRECTION_XY keeps it.
            EXPECT_EQ(p.z, c.keepsDepth ? kOrigin.z : 0.0f);
            if (!c.movesX) {
                EXPECT_EQ(p.x, kOrigin.x);
            }
            if (!c.movesY) {
                EXPECT_EQ(p.y, kOrigin.y);
            }
            // Movement is gathered over all five samples, because the offsets vary and a single
            // sample need not show it on both axes.
            movedX |= p.x != kOrigin.x;
            movedY |= p.y != kOrigin.y;
            engine().RunFrames(1, c.frameTime);
        }
        EXPECT_EQ(movedX, c.movesX);
        EXPECT_EQ(movedY, c.movesY);
        EXPECT_EQ(Now(shake), kOrigin);
        // Each case builds its own wall, so the old one is removed before the next begins.
        Destroy(&shake->sceneObject());
        Frames(1);
    }
}

TEST_F(ObjectShakeTest, ZeroDurationShakesForOneFrame) {
    Object_Shake* shake = MakeShaker();
    // The clock starts at 0, which is not past a duration of 0, so one offset is applied. The next
    // frame moves it to 0.02 and restores the origin.
    shake->Shake(Object_Shake::DIRECTION_XY, 1.0f, 0.0f);
    EXPECT_NE(Now(shake), kOrigin);
    Frames(1);
    EXPECT_EQ(Now(shake), kOrigin);
}

}  // namespace
