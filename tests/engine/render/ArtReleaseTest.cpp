// Loaded art beyond the budget is released at a scene load, only when nothing else holds it:
// what the fewest scene loads used first, then the least recently used; a later load decodes
// it again.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/Time.h"
#include "engine/internal/ImageLoaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Just over a third of the budget each: two fit, three do not.
constexpr size_t kTextureWeight = kLoadedArtBudgetBytes / 3 + 1;

class ArtReleaseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        Resources::SetLoader<Texture>(
            [this](const std::string& path) {
                ++loads_[path];
                return std::make_shared<Texture>(4, 4);
            },
            [](const Texture&) { return kTextureWeight; });
        engine().scenes().Register("A", [] { CreateObject("InA"); });
        engine().scenes().Register("B", [] { CreateObject("InB"); });
        SceneManager::LoadScene("A");
    }
    // Loads the texture and keeps only a weak reference, as a scene that let it go would.
    std::weak_ptr<Texture> LoadAndDrop(const std::string& path) { return Resources::Load<Texture>(path); }

    std::map<std::string, int> loads_;
};

TEST_F(ArtReleaseTest, BeyondTheBudgetTheLeastRecentlyUsedUnheldArtGoesAndReloadsOnDemand) {
    std::weak_ptr<Texture> first = LoadAndDrop("Art/First");
    std::weak_ptr<Texture> second = LoadAndDrop("Art/Second");
    std::shared_ptr<Texture> held = Resources::Load<Texture>("Art/Held");
    std::weak_ptr<Texture> third = LoadAndDrop("Art/Third");
    LoadAndDrop("Art/First");  // used again: now the most recent of the unheld ones
    bool gpuCopyFreed = false;
    second.lock()->NativeFor(7).handle = std::shared_ptr<void>(new char, [&gpuCopyFreed](void* p) {
        delete static_cast<char*>(p);
        gpuCopyFreed = true;
    });

    SceneManager::LoadScene("B");

    EXPECT_TRUE(second.expired());  // the least recent unheld ones, until the rest fits
    EXPECT_TRUE(third.expired());
    EXPECT_TRUE(gpuCopyFreed);  // a renderer's copy goes with the texture
    EXPECT_FALSE(first.expired());
    EXPECT_EQ(Resources::Load<Texture>("Art/Held"), held);  // held: kept whatever its age
    EXPECT_LE(engine().resources().LoadedBytes(), kLoadedArtBudgetBytes);

    EXPECT_NE(Resources::Load<Texture>("Art/Second"), nullptr);
    EXPECT_EQ(loads_["Art/Second"], 2);
    EXPECT_EQ(loads_["Art/First"], 1);
}

TEST_F(ArtReleaseTest, ArtUsedInMoreScenesOutlivesMoreRecentArtOfOneScene) {
    std::weak_ptr<Texture> shared = LoadAndDrop("Art/Shared");  // in A
    SceneManager::LoadScene("B");
    LoadAndDrop("Art/Shared");  // in B too, and now the oldest use of all
    std::weak_ptr<Texture> onlyB = LoadAndDrop("Art/OnlyB");
    SceneManager::LoadScene("A");
    std::weak_ptr<Texture> onlyA = LoadAndDrop("Art/OnlyA");

    SceneManager::LoadScene("B");  // three do not fit: one goes

    EXPECT_FALSE(shared.expired());
    EXPECT_TRUE(onlyB.expired());
    EXPECT_FALSE(onlyA.expired());
    EXPECT_NE(Resources::Load<Texture>("Art/OnlyB"), nullptr);
    EXPECT_EQ(loads_["Art/OnlyB"], 2);
    EXPECT_EQ(loads_["Art/Shared"], 1);
}

TEST_F(ArtReleaseTest, WithinTheBudgetASceneLoadKeepsUnheldArtForAComingBack) {
    std::weak_ptr<Texture> a = LoadAndDrop("Art/A");
    std::weak_ptr<Texture> b = LoadAndDrop("Art/B");
    SceneManager::LoadScene("B");
    SceneManager::LoadScene("A");
    EXPECT_FALSE(a.expired());
    EXPECT_FALSE(b.expired());
    Resources::Load<Texture>("Art/A");
    EXPECT_EQ(loads_["Art/A"], 1);
}

// A scene shown before gets the art it used then decoded ahead, in the frames before its
// load, and held through the load's release; its build finds it decoded.
TEST_F(ArtReleaseTest, ASceneShownBeforeHasItsArtDecodedAheadAndKeptThroughItsLoad) {
    engine().scenes().Register("C", [] { CreateObject("InC"); });
    std::weak_ptr<Texture> ofA = LoadAndDrop("Art/OfA");
    SceneManager::LoadScene("B");
    LoadAndDrop("Art/B1");
    std::weak_ptr<Texture> b2 = LoadAndDrop("Art/B2");
    LoadAndDrop("Art/B3");
    SceneManager::LoadScene("C");  // over the budget: A's art, the oldest, goes, and B1
    ASSERT_TRUE(ofA.expired());
    ASSERT_FALSE(b2.expired());

    SceneManager::Prepare("A");
    EXPECT_EQ(loads_["Art/OfA"], 1) << "decoded in the frames, not at the call";
    Time::setTimeScale(0);
    engine().RunFrames(3, 1.0f / 60);
    EXPECT_EQ(loads_["Art/OfA"], 1) << "a paused game's cover does not move on: nothing decoded ahead";
    Time::setTimeScale(1);
    engine().RunFrames(1, 1.0f / 60);
    EXPECT_EQ(loads_["Art/OfA"], 2);
    SceneManager::LoadScene("A");  // over the budget again: B's art goes, A's stays
    EXPECT_TRUE(b2.expired());
    EXPECT_NE(Resources::Load<Texture>("Art/OfA"), nullptr);
    EXPECT_EQ(loads_["Art/OfA"], 2);
}

// A scene not shown yet gets the sprites baked below its art folder decoded ahead, on the
// art's decoder thread, up to the budget for art decoded ahead; a folder that does not exist
// decodes nothing.
TEST_F(ArtReleaseTest, ASceneNotShownYetHasItsArtFolderDecodedAhead) {
    RegisterImageLoaders(AheadDecoding::OnThread);
    const size_t before = engine().resources().LoadedBytes();
    SceneManager::Prepare("Nowhere", "Game/NoSuchFolder");
    engine().RunFrames(2, 1.0f / 60);
    EXPECT_EQ(engine().resources().LoadedBytes(), before);

    SceneManager::Prepare("Game6", "Game/Game6");
    // The frames only take what the thread has decoded: they run until the budget is reached.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (engine().resources().LoadedBytes() - before < kPreparedArtBudgetBytes &&
           std::chrono::steady_clock::now() < deadline) {
        engine().RunFrames(1, 1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const size_t prepared = engine().resources().LoadedBytes();
    EXPECT_GE(prepared - before, kPreparedArtBudgetBytes);
    for (const char* name :
         {"Background", "Frame", "Glass", "Grime_Layer", "Mouth_Closed", "Mouth_Open", "Nubbi", "Room"}) {
        ASSERT_NE(Resources::Load<Sprite>(std::string("Game/Game6/") + name), nullptr) << name;
    }
    // The scene's pictures weigh more than may be decoded ahead: its load decodes the rest.
    EXPECT_GT(engine().resources().LoadedBytes(), prepared);
}

TEST_F(ArtReleaseTest, RegisteredArtIsNeverReleased) {
    auto made = std::make_shared<Texture>(4, 4);
    std::weak_ptr<Texture> registered = made;
    Resources::Register<Texture>("Art/Made", std::move(made));
    for (const char* p : {"Art/1", "Art/2", "Art/3", "Art/4"}) LoadAndDrop(p);
    SceneManager::LoadScene("B");
    EXPECT_FALSE(registered.expired());
}

}  // namespace
