// Every mini-game in the program answers its outcome the moment it is decided: the kit's stamp
// shows once, with the outcome the stage reports, whether the stage is won or lost.
#include <string>

#include <gtest/gtest.h>

#include "app/SceneTable.h"
#include "bot/SolverTable.h"
#include "core/MiniGameTable.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "kit/OutcomeStamp.h"
#include "support/SolverPlay.h"

namespace {

class OutcomeStampTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        RegisterScenes(engine().scenes());
        RegisterPlainScene("GameOver");  // the stage's report is what is looked at, not the scene after it
        StartServices();
    }
};

bool FaceShown(const OutcomeStamp& stamp, const char* face) {
    const eng::Transform* t = stamp.transform().FindChild(face);
    return t != nullptr && t->sceneObject().activeSelf();
}

TEST_F(OutcomeStampTest, EveryMiniGameStampsBothOutcomesOnce) {
    int miniGames = 0;
    for (const MiniGameRow& row : kMiniGames) {
        const std::string scene(row.scene);
        if (!engine().scenes().Has(scene)) continue;
        ++miniGames;
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            SCOPED_TRACE(scene + (goal == bot::Goal::Win ? " won" : " lost"));
            const auto solver = bot::MakeSolver(scene);
            ASSERT_NE(solver, nullptr);
            const testsupport::StageOutcome out = testsupport::PlayStage(engine(), scene, 1, false, *solver, goal);
            ASSERT_TRUE(out.decided);
            const OutcomeStamp* stamp = OutcomeStamp::Current();
            ASSERT_NE(stamp, nullptr) << "the scene has no stamp";
            EXPECT_EQ(stamp->timesShown(), 1);
            EXPECT_EQ(stamp->die(), out.lost);
            EXPECT_EQ(FaceShown(*stamp, "Miss"), out.lost);
            EXPECT_EQ(FaceShown(*stamp, "Clear"), !out.lost);
        }
    }
    EXPECT_GE(miniGames, 7);
}

}  // namespace
