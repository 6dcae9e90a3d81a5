// Today's run: the day's seven mini-games and their order, the seed of each stage, and the
// one scored attempt a day, from the menu's TODAY button.
#include <set>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/TodayRun.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "platform/UtcDay.h"
#include "support/MenuTest.h"
#include "ui/menu/Btn_Today.h"

using namespace std::chrono;
using platform::UtcDay;

namespace {

// Walks 30 consecutive days from a fixed date, so the checks do not depend on the day the test is
// run.
TEST(TodayRunGamesTest, SevenDifferentMiniGamesADayTheSameForEveryoneAndChangingWithTheDay) {
    const sys_days first = *UtcDay::Parse("2027-01-05");
    std::set<std::vector<int>> lists;
    for (int d = 0; d < 30; ++d) {
        const sys_days day = first + days{d};
        const std::vector<int> games = TodayRun::Games(day);
        ASSERT_EQ(games.size(), 7u);
        // A set drops duplicates, so seven entries left from seven games means none is repeated.
        EXPECT_EQ(std::set<int>(games.begin(), games.end()).size(), 7u) << "no mini-game twice";
        for (int game : games) EXPECT_TRUE(game >= 0 && game < 15) << game;
        EXPECT_EQ(TodayRun::Games(day), games) << "the same list every time it is asked";
        EXPECT_NE(TodayRun::StageSeed(day, 1), TodayRun::StageSeed(day, 2));
        EXPECT_NE(TodayRun::StageSeed(day, 1), TodayRun::StageSeed(day + days{1}, 1));
        lists.insert(games);
    }
    // Two different days may happen to draw the same list, so up to two repeats in the 30 are
    // tolerated.
    EXPECT_GE(lists.size(), 28u) << "the days differ";
    // A fixed day's list is part of what players compare: it must not change between builds.
    EXPECT_EQ(TodayRun::Games(first), (std::vector<int>{2, 14, 8, 1, 11, 10, 13}));
}

// Pins the day and gives games 1 to 14 a tiny scene whose builder records one random draw, which
// reveals the seed the stage was built with. Game 0 gets no such builder, so a test that reads
// builtDraws needs a day whose first game is another one.
class TodayRunTest : public testsupport::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        UtcDay::Fix(day);
        for (int game = 1; game < 15; ++game) {
            engine().scenes().Register(ScenesMgr::MiniGameSceneName(game), [this] {
                // What a stage draws as it is built.
                builtDraws.push_back(eng::Random::Range(0, 1 << 30));
                scenekit::CreateFade(scenekit::CreateCanvas());
            });
        }
    }
    void TearDown() override {
        // The fixed day and the run are static state that would outlast this fixture, so both are
        // cleared for the next test.
        UtcDay::Fix(std::nullopt);
        TodayRun::End();
        MenuTest::TearDown();
    }
    std::string Label() {
        eng::Transform* label = Named(Btn_Today::kButtonName).transform().FindChild("Label");
        return label != nullptr ? label->sceneObject().GetComponent<eng::Text>()->text() : "(no label)";
    }
    // Reseeds the shared generator, so call it only after the stage under test has made its draw.
    // The range must match the one in the scene builder, or equal seeds would give different
    // numbers.
    static int DrawOfSeed(uint32_t seed) {
        eng::Random::InitState(seed);
        return eng::Random::Range(0, 1 << 30);
    }

    sys_days day = *UtcDay::Parse("2027-01-06");
    std::vector<int> builtDraws;
};

TEST_F(TodayRunTest, TheFirstAttemptOfTheDayIsScoredAndPlaysTheDaysGamesInOrderWithTheStagesSeed) {
    std::vector<int> games = TodayRun::Games(day);
    ASSERT_NE(games[0], 0) << "this day's first game is built by the test's own builder";
    // With only game 0 owned, a run that picked from the owned games could not produce the day's
    // list.
    save().m_arrbGameBuy.fill(false);  // owned or not, the day's games are played
    save().m_arrbGameBuy[0] = true;
    OpenMenu();
    EXPECT_EQ(Label(), "TODAY'S RUN");
    TapNamed(Btn_Today::kButtonName);
    Seconds(1.6f);
    EXPECT_EQ(ActiveScene(), ScenesMgr::MiniGameSceneName(games[0]));
    EXPECT_TRUE(TodayRun::Scored());
    EXPECT_TRUE(TodayRun::PlayedToday());
    // Exactly one build is expected; the assert also guards the index below.
    ASSERT_EQ(builtDraws.size(), 1u);
    EXPECT_EQ(builtDraws[0], DrawOfSeed(TodayRun::StageSeed(day, 1)));
    EXPECT_EQ(ScenesMgr::Instance()->m_lSceneMix, games) << "the day's order, unshuffled";

    // Back on the menu: a second attempt plays for fun.
    OpenMenu();
    EXPECT_FALSE(TodayRun::Active());
    EXPECT_EQ(Label(), "TODAY · FOR FUN");
    TapNamed(Btn_Today::kButtonName);
    Seconds(1.6f);
    EXPECT_TRUE(TodayRun::Active());
    EXPECT_FALSE(TodayRun::Scored());
    EXPECT_EQ(ActiveScene(), ScenesMgr::MiniGameSceneName(games[0]));
    // DrawOfSeed has reseeded the generator since the first build, so an equal draw shows that the
    // second attempt set the stage's seed again.
    EXPECT_EQ(builtDraws.back(), builtDraws[0]) << "the same draws in every attempt";
}

TEST_F(TodayRunTest, ARestartIsAnotherAttemptAndANormalRunIsNoDaysRun) {
    OpenMenu();
    TapNamed(Btn_Today::kButtonName);
    Seconds(1.6f);
    ASSERT_TRUE(TodayRun::Scored());
    // Restarting stays within the day's run but gives up scoring, because the one scored attempt
    // was used by the tap above.
    ScenesMgr::Instance()->GameReStart();
    EXPECT_TRUE(TodayRun::Active());
    EXPECT_FALSE(TodayRun::Scored());
    Seconds(1.6f);

    OpenMenu();
    TapNamed("Btn_Start_Normal");
    Seconds(1.6f);
    EXPECT_FALSE(TodayRun::Active());
    EXPECT_LT(DataMgr::Instance()->m_nScene, 7) << "one of the owned mini-games, as ever";
}

}  // namespace
