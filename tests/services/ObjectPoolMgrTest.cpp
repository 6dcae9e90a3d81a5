// Named first-in-first-out pools of a scene and their failure rules.
#include "PoolSceneTest.h"

using namespace eng;

namespace {

using ObjectPoolMgrTest = PoolSceneTest;

TEST_F(ObjectPoolMgrTest, CopiesRestInactiveUnderTheManagerAndAreReusedOldestFirst) {
    ObjectPoolMgr* mgr = LoadPools({{"Game1_Monster_Bullet", 3}});
    ASSERT_NE(mgr, nullptr);
    std::vector<SceneObject*> made;
    // The pointers are noted before anything is popped, because taking a copy removes it from this
    // list and the order could not be checked afterwards.
    for (const auto& ref : mgr->GetPoolObject("Game1_Monster_Bullet")->m_pList) made.push_back(ref.get());
    ASSERT_EQ(made.size(), 3u);
    for (SceneObject* o : made) {
        EXPECT_EQ(o->name(), "Game1_Monster_Bullet");
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform().parent(), &mgr->transform());
    }

    SceneObject* first = mgr->PopPool("Game1_Monster_Bullet", nullptr);
    SceneObject* second = mgr->PopPool("Game1_Monster_Bullet", nullptr);
    EXPECT_EQ(first, made[0]);
    EXPECT_EQ(second, made[1]);
    EXPECT_FALSE(first->activeSelf()) << "a taken copy stays inactive until the caller activates it";
    first->SetActive(true);
    // Detaching it first makes the parent check below prove that PushPool with a null parent puts
    // the copy back under the manager.
    first->transform().SetParent(nullptr);
    EXPECT_TRUE(mgr->PushPool("Game1_Monster_Bullet", first, nullptr));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &mgr->transform());
    // After two pops and one push the queue is made[2], first. The returned copy therefore waits
    // behind the one that has not been used yet.
    EXPECT_EQ(mgr->PopPool("Game1_Monster_Bullet", nullptr), made[2]);
    EXPECT_EQ(mgr->PopPool("Game1_Monster_Bullet", nullptr), first);
}

TEST_F(ObjectPoolMgrTest, GiveBackUnderAnotherParentKeepsItThere) {
    ObjectPoolMgr* mgr = LoadPools({{"Game3_Monster", 1}});
    SceneObject* holder = CreateObject("Holder");
    SceneObject* copy = mgr->PopPool("Game3_Monster", nullptr);
    // The parent argument only decides where the copy hangs in the scene. It still joins the
    // pool's queue, as the pop below shows.
    EXPECT_TRUE(mgr->PushPool("Game3_Monster", copy, &holder->transform()));
    EXPECT_EQ(copy->transform().parent(), &holder->transform());
    EXPECT_EQ(mgr->PopPool("Game3_Monster", nullptr), copy);
}

TEST_F(ObjectPoolMgrTest, OnlyTheFirstOfTwoSameNamedDefinitionsIsUsed) {
    ObjectPoolMgr* mgr = LoadPools({{"Game8_Monster", 1}, {"Game8_Monster", 2}});
    // The lookup stops at the first entry with a matching name. The second pop therefore yields
    // null although two copies rest in objectpool[1], which are filled but not reachable by name.
    EXPECT_EQ(mgr->GetPoolObject("Game8_Monster"), &mgr->objectpool[0]);
    ASSERT_NE(mgr->PopPool("Game8_Monster", nullptr), nullptr);
    EXPECT_EQ(mgr->PopPool("Game8_Monster", nullptr), nullptr);
    EXPECT_EQ(mgr->objectpool[1].m_pList.size(), 2u);
    EXPECT_EQ(mgr->GetPoolObject("game8_monster"), nullptr) << "names are case-sensitive";
}

TEST_F(ObjectPoolMgrTest, UnknownNamesAreIgnoredQuietly) {
    ObjectPoolMgr* mgr = LoadPools({{"Game13_Arrow", 1}});
    SceneObject* loose = CreateObject("Loose");
    // The name lacks one "r", so no pool matches. The refused object must be left as it was: still
    // active and without a parent. Unlike an empty pool, an unknown name logs no error.
    EXPECT_FALSE(mgr->PushPool("Game13_Arow", loose, nullptr));
    EXPECT_TRUE(loose->activeSelf());
    EXPECT_EQ(loose->transform().parent(), nullptr);
    EXPECT_EQ(mgr->PopPool("Game13_Arow", nullptr), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(ObjectPoolMgrTest, TakingFromAnEmptyPoolIsOneErrorAndNull) {
    ObjectPoolMgr* mgr = LoadPools({{"Game14_Btn", 1}});
    // This takes the only copy. The pool does not grow on demand, so the next call has nothing to
    // give.
    ASSERT_NE(mgr->PopPool("Game14_Btn", nullptr), nullptr);
    EXPECT_EQ(mgr->PopPool("Game14_Btn", nullptr), nullptr);
    EXPECT_EQ(log().CountExact("Object pool \"Game14_Btn\" is empty"), 1);
}

TEST_F(ObjectPoolMgrTest, ACopyDestroyedWhileRestingIsSkipped) {
    ObjectPoolMgr* mgr = LoadPools({{"Game9_Nubbi", 2}});
    SceneObject* doomed = mgr->PopPool("Game9_Nubbi", nullptr);
    SceneObject* box = CreateObject("Box");
    // Resting under the box ties the copy's life to the box while its entry stays in the queue.
    // The survivor is then popped and pushed, which makes the order doomed, survivor.
    mgr->PushPool("Game9_Nubbi", doomed, &box->transform());
    SceneObject* survivor = mgr->PopPool("Game9_Nubbi", nullptr);
    mgr->PushPool("Game9_Nubbi", survivor, nullptr);
    Destroy(box);
    // The frame lets the destruction take effect. The doomed entry is at the front of the queue,
    // so the pop must pass over it to reach the survivor.
    Frames(1);
    EXPECT_EQ(mgr->PopPool("Game9_Nubbi", nullptr), survivor);
}

TEST_F(ObjectPoolMgrTest, SetObjectGivesTheCopyBackAfterThreeSeconds) {
    ObjectPoolMgr* mgr = LoadPools({{"Game3_Effect_Cloud", 1}});
    SceneObject* cloud = mgr->PopPool("Game3_Effect_Cloud", nullptr);
    cloud->SetActive(true);
    mgr->SetObject("Game3_Effect_Cloud", cloud, nullptr);
    // The two checks bracket the three-second delay, at 2.9 s and 3.1 s, which leaves room for the
    // length of a frame.
    Seconds(2.9f);
    EXPECT_TRUE(cloud->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(cloud->activeSelf());
    EXPECT_EQ(Resting("Game3_Effect_Cloud"), 1u);
}

TEST_F(ObjectPoolMgrTest, AccessorFindsTheNextScenesManager) {
    // Loading scene "Two" replaces the manager of scene "One". Instance() must then return the new
    // one, which knows only its own pools, rather than keep the first it found.
    ASSERT_NE(LoadPools({{"Game11_Monster", 1}}, {}, "One"), nullptr);
    ObjectPoolMgr* second = LoadPools({{"Game14_Hole", 1}}, {}, "Two");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetPoolObject("Game14_Hole"), nullptr);
    EXPECT_EQ(second->GetPoolObject("Game11_Monster"), nullptr);
}

}  // namespace
