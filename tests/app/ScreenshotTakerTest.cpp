// The screenshots of a stage: its opening and playing pictures show the stage in play, also
// when it is decided before their times, and the outcome stamp comes after.
#include <filesystem>

#include "app/ScreenshotTaker.h"
#include "core/run/ScenesMgr.h"
#include "engine/Time.h"
#include "kit/OutcomeStamp.h"
#include "kit/SceneKit.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

using namespace eng;

namespace {

class ScreenshotTakerTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        RegisterPlainScene("GameOver");
        engine().scenes().Register("Game3", [] {
            Transform& canvas = scenekit::CreateCanvas();
            OutcomeStamp::Build(canvas);
            scenekit::CreateFade(canvas);
        });
        StartCoreServices();
        shots_ = engine().AddSystem<ScreenshotTaker>(folder_.path().string());
    }
    bool Taken(const std::string& moment) const { return shots_->taken().count(moment) > 0; }

    testsupport::TempFolder folder_;
    ScreenshotTaker* shots_ = nullptr;
};

TEST_F(ScreenshotTakerTest, AStageDecidedBeforeItsPictureTimesIsPicturedAsItIsDecided) {
    SceneManager::LoadScene("Game3");
    Seconds(0.3f);
    EXPECT_FALSE(Taken("Game3-opening"));
    ScenesMgr::Instance()->GameOver(false, 0);
    EXPECT_TRUE(Taken("Game3-opening"));
    EXPECT_TRUE(Taken("Game3-playing"));
    EXPECT_FALSE(Taken("Game3-clear")) << "the stamp is pictured after them";
    Seconds(ScreenshotTaker::kPlayingAt);
    EXPECT_TRUE(Taken("Game3-clear"));
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "Game3-playing.png"));
}

}  // namespace
