// Ambient releases: one second before the schedules begin, each entry on its own clock, and a
// release that finds its pool empty is skipped without stopping anything.
#include "PoolSceneTest.h"
#include "services/EffectMgr.h"

using namespace eng;

namespace {

class EffectMgrTest : public PoolSceneTest {
protected:
    void LoadAmbient(std::vector<PoolDef> pools, std::vector<EffectMgr::Environment> entries) {
        LoadPools(std::move(pools), [entries = std::move(entries)] {
            CreateObject("EffectMgr")->AddComponent<EffectMgr>()->m_lEffectName = entries;
        });
    }
    static EffectMgr::Environment Entry(const char* pool, float min, float max) {
        EffectMgr::Environment e;
        e.Name = pool;
        e.DelayMinMax = {min, max};
        return e;
    }
};

TEST_F(EffectMgrTest, AnEntryReleasesEveryTwoSecondsFirstAtThree) {
    LoadAmbient({{"Effect_Cloud", 5}}, {Entry("Effect_Cloud", 2, 2)});
    const struct {
        float until;
        size_t resting;
    } timeline[] = {{2.95f, 5}, {3.05f, 4}, {4.95f, 4}, {5.05f, 3}, {7.05f, 2}};
    float now = 0;
    for (const auto& step : timeline) {
        Seconds(step.until - now);
        now = step.until;
        EXPECT_EQ(Resting("Effect_Cloud"), step.resting) << "at " << now << " s";
    }
    SceneObject* released = Find("Effect_Cloud");
    ASSERT_NE(released, nullptr);
    EXPECT_TRUE(released->activeSelf());
}

TEST_F(EffectMgrTest, AnEmptyPoolSkipsThatReleaseAndEveryScheduleGoesOn) {
    LoadAmbient({{"Effect_Leaf", 1}, {"Effect_Bird", 10}},
                {Entry("Effect_Leaf", 2, 2), Entry("Effect_Bird", 1.5f, 1.5f)});
    Seconds(3.05f);
    SceneObject* leaf = Find("Effect_Leaf");
    ASSERT_NE(leaf, nullptr);
    Seconds(2.0f);  // 5 s: the leaf pool is empty, that release is skipped
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    ObjectPoolMgr::Instance()->PushPool("Effect_Leaf", leaf, nullptr);
    Seconds(1.0f);
    EXPECT_FALSE(leaf->activeSelf());
    Seconds(1.0f);  // 7.05 s: released again on its old schedule
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_EQ(Resting("Effect_Bird"), 10u - 4u) << "released at 2.5, 4, 5.5 and 7 s";
}

}  // namespace
