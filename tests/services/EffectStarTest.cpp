// The shared star goes back to its pool once, at 90 % of its end animation and not before.
#include "PoolSceneTest.h"
#include "engine/motion/Animator.h"
#include "services/Effect_Star0.h"

using namespace eng;

namespace {

class EffectStarTest : public PoolSceneTest {
protected:
    // The engine has built the pool by the time PopPool runs; the star is then detached from the
    // manager so that a later parent check proves it went back.
    void SetUp() override {
        LoadPools({{"Effect_Star1", 1, [] {
                        SceneObject* star = CreateObject("Star");
                        auto* animator = star->AddComponent<Animator>();
                        // Both states have length 1, which lets HoldAt hand a normalized time
                        // straight to Advance.
                        animator->AddState("Effect_Star_Idle", 1.0f, true);
                        animator->AddState("Effect_Star_End", 1.0f, false);
                        star->AddComponent<Effect_Star0>()->m_PoolName = "Effect_Star1";
                        return star;
                    }}});
        star = ObjectPoolMgr::Instance()->PopPool("Effect_Star1", nullptr);
        star->transform().SetParent(nullptr);
        star->SetActive(true);
        animator = star->GetComponent<Animator>();
        // Set by hand so that the test of the return can see it cleared.
        star->GetComponent<Effect_Star0>()->m_bCollision = true;
    }
    // Holds the animation at this normalized time of the state; physics steps then look at it.
    void HoldAt(const char* state, float normalized) {
        // The previous call left speed at 0. It is zeroed again before the frames run, since three
        // frames of 1/60 s would carry 0.85 on to 0.9.
        animator->speed = 1;
        animator->Play(state);
        animator->Advance(normalized);
        animator->speed = 0;
        Frames(3);
    }

    SceneObject* star = nullptr;
    Animator* animator = nullptr;
};

TEST_F(EffectStarTest, StaysBeforeNinetyPercentOfTheEndStateAndInAnyOtherState) {
    // Past 0.9 on purpose: here only the state keeps the star out of its pool.
    HoldAt("Effect_Star_Idle", 0.95f);
    EXPECT_TRUE(star->activeSelf());
    HoldAt("Effect_Star_End", 0.85f);
    EXPECT_TRUE(star->activeSelf());
    EXPECT_TRUE(star->GetComponent<Effect_Star0>()->m_bCollision);
}

TEST_F(EffectStarTest, ReturnsOnceAtNinetyPercentWithItsCountFlagCleared) {
    HoldAt("Effect_Star_End", 0.9f);
    EXPECT_FALSE(star->activeSelf());
    EXPECT_FALSE(star->GetComponent<Effect_Star0>()->m_bCollision);
    EXPECT_EQ(star->transform().parent(), &ObjectPoolMgr::Instance()->transform());
    // More frames give a second return its chance; the pool must still hold one copy.
    Frames(3);
    EXPECT_EQ(Resting("Effect_Star1"), 1u);
}

}  // namespace
