// A hazard measures half the visible world on creation.
#include "MainCamera.h"
#include "services/Bullet.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class ProbeBullet : public Bullet {
public:
    // The tests read this with no frame run in between, so the value must already be set when
    // AddComponent returns.
    Vec2 parentCenter() const { return m_vParentCenter; }
};

using BulletTest = testsupport::EngineTest;

TEST_F(BulletTest, HalfExtentsAreSizeTimesAspectAndSize) {
    AddMainCamera(6);
    auto* bullet = CreateObject("Bullet")->AddComponent<ProbeBullet>();
    // The orthographic size is half the visible height, so size 6 gives 6 high and 6 * 1080 / 1920
    // = 3.375 wide.
    EXPECT_EQ(bullet->parentCenter(), (Vec2{6 * 1080.0f / 1920.0f, 6}));
}

TEST_F(BulletTest, WithoutACameraTheGapIsReportedOnce) {
    auto* bullet = CreateObject("Bullet")->AddComponent<ProbeBullet>();
    EXPECT_EQ(bullet->parentCenter(), (Vec2{}));
    EXPECT_EQ(log().CountExact("There is no main camera to measure the view by"), 1);
}

}  // namespace
