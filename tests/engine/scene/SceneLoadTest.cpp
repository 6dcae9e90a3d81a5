// Background scene loads with held activation, and the failure rules of names and paths.
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class SceneLoadTest : public testsupport::EngineTest {
protected:
    // Both scenes are registered and A is the running one when a test begins. Each holds one
    // object whose name tells which scene is loaded.
    void SetUp() override {
        engine().scenes().Register("A", [] { CreateObject("InA"); });
        engine().scenes().Register("B", [] { CreateObject("InB"); });
        SceneManager::LoadScene("A");
    }
};

TEST_F(SceneLoadTest, HeldActivationWaitsUntilAllowedThenSwapsAtTheEndOfThatFrame) {
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    // Set before the first frame runs, so the load is held from its start.
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FALSE(op->isDone);
    // While the load is held the old scene stays complete and searchable.
    EXPECT_NE(Find("InA"), nullptr);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Find("InA"), nullptr);
    EXPECT_NE(Find("InB"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
}

TEST_F(SceneLoadTest, UnknownSceneNameIsOneErrorAndTheCurrentSceneRuns) {
    // A null operation is the failure result here, so a caller has to check it before touching
    // allowSceneActivation.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    Frames(2);
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
    EXPECT_NE(Find("InA"), nullptr);
}

TEST_F(SceneLoadTest, TemplatesInstantiateFreshCopiesAndUnknownPathsLogOnce) {
    // The builder returns the root of the tree it makes, and the child hangs below that root.
    Resources::RegisterTemplate("Prefabs/Thing", [] {
        SceneObject* root = CreateObject("Thing");
        CreateObject("Part", &root->transform());
        return root;
    });
    const ObjectTemplate* t = Resources::LoadTemplate("Prefabs/Thing");
    ASSERT_NE(t, nullptr);
    // The given position goes to the root of the new copy.
    SceneObject* a = Instantiate(*t, Vec3{1, 2, 0}, Quat::Identity());
    SceneObject* b = Instantiate(*t);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform().childCount(), 1);
    EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<int>("Sprites/Missing"), nullptr);
    // One line for each missing path; the lookup that succeeded logs nothing.
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

}  // namespace
