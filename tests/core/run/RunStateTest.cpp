// The run state and the stage rotation: shuffled passes, outcome bookkeeping, coin rewards
// and level counters.
#include <climits>
#include <set>

#include "core/MiniGameTable.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "engine/Random.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// Calls the run's two services directly, without playing a stage: ScenesMgr deals the games out in
// shuffled passes, and DataMgr keeps stage, hearts and score and pays coins and level progress
// into the save record. SetUp registers an empty scene for each mini-game, because a bought game
// without a scene is left out of the shuffle. The pointers are fetched after StartCoreServices(),
// and save points into JsonMgr's live record, so tests set purchases and read rewards there
// without going through the file.
class RunStateTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        for (int i = 0; i < kMiniGameCount; ++i) engine().scenes().Register(ScenesMgr::MiniGameSceneName(i), [] {});
        StartCoreServices();
        data = DataMgr::Instance();
        scenes = ScenesMgr::Instance();
        save = &JsonMgr::Instance()->m_GameSetting;
    }
    DataMgr* data = nullptr;
    ScenesMgr* scenes = nullptr;
    GameSetting* save = nullptr;
};

TEST_F(RunStateTest, EachPassPlaysEveryOwnedGameOnceAndNeverRepeatsAcrossTheBoundary) {
    std::set<std::vector<int>> orders;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random::FixSeed(seed);
        scenes->GameStart();
        // Carried over from pass to pass, so the check below also covers the last game of one pass
        // against the first of the next. The start value -1 equals no game.
        int previous = -1;
        std::vector<int> firstPass;
        for (int pass = 0; pass < 4; ++pass) {
            std::set<int> seen;
            for (int k = 0; k < 7; ++k) {
                int n = scenes->SetMiniGameChange();
                ASSERT_NE(n, previous) << "seed " << seed << " pass " << pass;
                seen.insert(n);
                previous = n;
                if (pass == 0) firstPass.push_back(n);
            }
            ASSERT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
        }
        orders.insert(firstPass);
    }
    // Seven games have 5040 orders, so 40 seeds should rarely collide; the bound of 30 leaves room
    // for a few that do.
    EXPECT_GT(orders.size(), 30u) << "the shuffle should differ between runs";
}

TEST_F(RunStateTest, OnlyPurchasedGamesWithASceneEnterTheShuffle) {
    save->m_arrbGameBuy[9] = true;
    save->m_arrbGameBuy[kMiniGameCount] = true;  // bought, but no such scene in this build
    scenes->SetGameInit();
    // SetGameInit() only gathers the games, in index order; the shuffle is not part of it, so the
    // list can be compared exactly.
    EXPECT_EQ(scenes->m_lSceneMix, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9}));
    scenes->SetGameInit();
    EXPECT_EQ(log().Count(LogLevel::Warning), 1) << "the missing scene is reported once";
}

TEST_F(RunStateTest, APurchaseJoinsOnlyAtTheNextRebuildAndAContinueResumesThePass) {
    scenes->GameStart();
    std::vector<int> pass = scenes->m_lSceneMix;
    scenes->SetMiniGameChange();
    scenes->SetMiniGameChange();
    save->m_arrbGameBuy[8] = true;
    data->m_nStage = 2;
    data->m_nHeart = 0;
    data->SetContinue();
    EXPECT_EQ(data->m_nHeart, 3);
    EXPECT_EQ(data->m_nStage, 3);
    EXPECT_TRUE(data->m_bReward);
    // Two games were dealt before the loss, so the continue takes the third, at index 2.
    EXPECT_EQ(data->m_nScene, pass[2]) << "the continue plays the next game of the same pass";
    EXPECT_EQ(scenes->m_lSceneMix, pass);
    // Four calls use up indices 3 to 6. The one after that starts a new pass, and only then does
    // game 8 join, making 7 + 1 = 8 entries.
    for (int k = 3; k < 7; ++k) scenes->SetMiniGameChange();
    scenes->SetMiniGameChange();
    EXPECT_EQ(scenes->m_lSceneMix.size(), 8u);
}

TEST_F(RunStateTest, WithOneOwnedGameEveryStageIsThatGame) {
    save->m_arrbGameBuy = {};
    save->m_arrbGameBuy[4] = true;
    scenes->GameStart();
    // With a single game the rule against repeats has to give way, or no next stage could be
    // found.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(scenes->SetMiniGameChange(), 4);
}

TEST_F(RunStateTest, ClearPointsAndCoinsByStageAndDifficulty) {
    struct Case {
        int stage;
        bool hard;
        int gameScore;
        int addScore;
        int coins;
    };
    // Points are a base plus the game's own score: 100 + 30 = 130 at stage 12, 400 + 30 = 430 at
    // stage 30. Hard pays the stage 30 rates from stage 1 on.
    const Case cases[] = {
        {1, false, 30, 130, 5},  {9, false, 0, 100, 5},    {10, false, 0, 100, 10}, {12, false, 30, 130, 10},
        {29, false, 0, 100, 15}, {30, false, 30, 430, 20}, {75, false, 0, 400, 20}, {1, true, 30, 430, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.hard ? " hard" : " normal"));
        // Coins pile up over the cases, so each one is measured by its difference.
        int before = save->m_nUserData[0];
        data->m_nStage = c.stage;
        data->m_bDifficulty = c.hard;
        data->SetDie(false, c.gameScore);
        EXPECT_EQ(data->m_nAddScore, c.addScore);
        EXPECT_EQ(save->m_nUserData[0] - before, c.coins);
        EXPECT_EQ(data->m_nCoinsEarned, c.coins) << "kept for the scene between stages";
    }
}

TEST_F(RunStateTest, ALossPaysNothingAndKeepsTheLastPoints) {
    // Leftovers of an earlier clear, set so that the loss shows which of them it resets and which
    // it keeps.
    data->m_nAddScore = 130;
    data->m_nScene = 3;
    data->m_nCoinsEarned = 5;
    data->SetDie(true, 0);
    EXPECT_TRUE(data->m_bDie);
    EXPECT_EQ(data->m_nCoinsEarned, 0);
    EXPECT_EQ(data->m_nAddScore, 130);
    EXPECT_EQ(save->m_nUserData[0], 1000);
    EXPECT_EQ(save->m_lGameLevelCount[3], 0);
}

TEST_F(RunStateTest, LevelRisesAfterThreeTimesLevelClears) {
    data->m_nScene = 3;
    data->m_nStage = 4;
    // Level 1 needs 3 × 1 clears, so the third raises the level and sets the counter back to 0.
    // Each clear at stage 4 pays 5 coins, 15 in all.
    for (int i = 0; i < 3; ++i) data->SetDie(false, 0);
    EXPECT_EQ(save->m_nUserData[0], 1015);
    EXPECT_EQ(save->m_lGameLevel[3], 2);
    EXPECT_EQ(save->m_lGameLevelCount[3], 0);
    data->SetDie(false, 0);
    EXPECT_EQ(save->m_lGameLevelCount[3], 1);
    for (int i = 0; i < 5; ++i) data->SetDie(false, 0);
    EXPECT_EQ(save->m_lGameLevel[3], 3) << "level 2 is left after 6 clears";
}

// Stored values at int's edge: every sum stops at the limit, nothing turns negative.
TEST_F(RunStateTest, ClearsAtTheLimitsSaturate) {
    data->m_nScene = 3;
    // Only 3 below the limit while a clear pays 5, so the first sum would already overflow, which
    // is undefined for a signed int. The second clear starts from the limit itself.
    save->m_nUserData[0] = INT_MAX - 3;
    save->m_lGameLevel[3] = GameSetting::kMaxLevel;
    save->m_lGameLevelCount[3] = INT_MAX;
    data->SetDie(false, 0);
    data->SetDie(false, 0);
    EXPECT_EQ(save->m_nUserData[0], INT_MAX);
    EXPECT_EQ(save->m_lGameLevel[3], GameSetting::kMaxLevel);
    EXPECT_EQ(save->m_lGameLevelCount[3], INT_MAX);
    data->m_nStage = INT_MAX;
    data->SetContinue();
    EXPECT_EQ(data->m_nStage, INT_MAX);
}

TEST_F(RunStateTest, SetInitStartsAFreshRunWhateverTheLastOneLeft) {
    // Every value differs from that of a fresh run, so a field that SetInit() forgot would be
    // noticed.
    data->m_nStage = 17;
    data->m_nHeart = 0;
    data->m_nScore = 900;
    data->m_bReward = true;
    data->SetInit();
    EXPECT_EQ(data->m_nStage, 1);
    EXPECT_EQ(data->m_nHeart, 3);
    EXPECT_EQ(data->m_nScore, 0);
    EXPECT_FALSE(data->m_bReward);
}

TEST_F(RunStateTest, AMissingServiceIsOneErrorLineNamingIt) {
    Destroy(&data->sceneObject());
    Frames(1);
    // This lookup is itself what writes the error line counted below, so it must come first. The
    // text is matched exactly, spacing included.
    EXPECT_EQ(DataMgr::Instance(), nullptr);
    EXPECT_EQ(log().CountExact("There s no activeDataMgrin this scene"), 1);
}

}  // namespace
