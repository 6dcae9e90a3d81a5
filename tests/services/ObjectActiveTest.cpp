// Pooled objects go back to their pool a whole screen away from the origin, not before.
#include "MainCamera.h"
#include "PoolSceneTest.h"
#include "services/Object_Active.h"

using namespace eng;

namespace {

class ObjectActiveTest : public PoolSceneTest {
protected:
    void SetUp() override {
        LoadPools({{"Game8_Monster", 1,
                    [] {
                        SceneObject* o = CreateObject("Monster");
                        o->AddComponent<Object_Active>()->m_strObjectPoolName = "Game8_Monster";
                        return o;
                    }}},
                  [] { AddMainCamera(10); });
    }
};

TEST_F(ObjectActiveTest, ReturnedBeyondOneScreenFromTheOriginOnly) {
    // The orthographic size is half the visible height, so the screen is 20 units high and 20 *
    // 0.5625 = 11.25 wide. A monster at x = 16.875 goes back, one at 10.125 stays.
    const float width = 2 * 10 * (1080.0f / 1920.0f);
    const float height = 2 * 10;
    const struct {
        Vec3 at;
        bool returned;
    } cases[] = {
        {{1.5f * width, 0, 0}, true},   {{0.9f * width, 0, 0}, false},
        {{-1.5f * width, 0, 0}, true},  {{-0.9f * width, 0, 0}, false},
        {{0, 1.5f * height, 0}, true},  {{0, -0.9f * height, 0}, false},
        {{0, -1.5f * height, 0}, true}, {{0.9f * width, 0.9f * height, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
        SceneObject* monster = ObjectPoolMgr::Instance()->PopPool("Game8_Monster", nullptr);
        ASSERT_NE(monster, nullptr);
        monster->transform().SetParent(nullptr);
        monster->transform().SetPosition(c.at);
        monster->SetActive(true);
        Frames(2);
        // Despite its name the field holds the full width and height. Each axis is compared on its
        // own: (10.125, 18) lies about 20.7 from the origin, farther than either limit, and still
        // stays.
        EXPECT_EQ(monster->GetComponent<Object_Active>()->m_vCenter, (Vec3{width, height, 0}));
        EXPECT_EQ(monster->activeSelf(), !c.returned);
        EXPECT_EQ(Resting("Game8_Monster"), c.returned ? 1u : 0u);
        // The pool has a single copy, so one that stayed out is pushed back by hand; otherwise the
        // next case would pop from an empty pool.
        if (!c.returned) ObjectPoolMgr::Instance()->PushPool("Game8_Monster", monster, nullptr);
    }
}

}  // namespace
