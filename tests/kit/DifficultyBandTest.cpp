// Every mini-game's band numbers on both sides of every band edge: an edge off by one stage
// shows here as a wrong number at 9/10, 19/20, 29/30 or 39/40.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/DifficultyBand.h"
#include "minigames/game00/Game0_Control.h"
#include "minigames/game01/Game1_AvoidBullet_Mgr.h"
#include "minigames/game01/Game1_Monster_Bullet.h"
#include "minigames/game01/Game1_Player.h"
#include "minigames/game02/Game2_Fruit_Mgr.h"
#include "minigames/game03/Game3_Monster.h"
#include "minigames/game04/Game4_Stem.h"
#include "minigames/game05/Game5_Monster.h"
#include "minigames/game06/Game6_Control.h"
#include "minigames/game07/Game7_Control.h"
#include "minigames/game08/Game8_Mgr.h"
#include "minigames/game09/Game9_Control.h"
#include "minigames/game10/Game10_Player.h"
#include "minigames/game11/Game11_Mgr.h"
#include "minigames/game12/Game12_Player.h"
#include "minigames/game13/Game13_Calculator_Window.h"
#include "minigames/game14/Game14_Mgr.h"

namespace {

// The stages walked, then hard at stage 1.
constexpr int kStages[] = {1, 9, 10, 19, 20, 29, 30, 39, 40};
// One column more than the nine stages. Index 9 stands for hard mode and has no entry in kStages,
// so a loop over the columns must not look it up there.
constexpr int kColumns = std::size(kStages) + 1;

// One setting of one mini-game with its ten expected numbers. The row holds a function, not a
// value, so each column asks the game's own balance afresh with that column's stage and mode.
struct Row {
    std::string setting;
    // Returning double lets int counts and float seconds share one signature. A float such as 1.3f
    // widens to a double slightly off 1.3, which the tolerance in the comparison absorbs.
    std::function<double(int stage, bool hard)> value;
    // Give all ten numbers: a shorter list still compiles and fills the rest with 0, while a
    // longer one does not compile.
    double expected[kColumns];  // at kStages, then hard
};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. A new setting needs only a new row, because the test walks whatever is here.
const std::vector<Row>& Rows() {
    // A row need not be flat inside a band: Game2's parade pace is 1.0 at stage 10 but 0.55 at
    // stage 19. The Game7 rows pass their own band rule, which is why stage 10 reads 9 pests and
    // stage 19 fewer. The "most pests" lambda takes one from enemiesBelow, an exclusive bound, so
    // 5 in the table stands for 6 in the balance.
    static const std::vector<Row> rows = {
        {"Game0 tent time",
         [](int s, bool h) { return Game0_Control::kTentTime.For(s, h); },
         {1.5, 1.5, 1.3, 1.3, 1.0, 1.0, 0.7, 0.7, 0.7, 0.7}},
        {"Game1 stones per wave",
         [](int s, bool h) { return Game1_AvoidBullet_Mgr::kMonsterCount.For(s, h); },
         {1, 1, 2, 2, 2, 2, 3, 3, 3, 3}},
        {"Game1 stars",
         [](int s, bool h) { return Game1_Player::kStarCount.For(s, h); },
         {2, 2, 3, 3, 4, 4, 5, 5, 5, 5}},
        {"Game1 stone speed",
         [](int s, bool h) { return Game1_Monster_Bullet::kMaxSpeed.For(s, h); },
         {1.5, 1.5, 1.7, 1.7, 2.1, 2.1, 2.5, 2.5, 2.5, 2.5}},
        {"Game2 fruits",
         [](int s, bool h) { return Game2_Fruit_Mgr::BalanceFor(s, h).fruitCount; },
         {3, 3, 4, 4, 5, 5, 5, 5, 5, 5}},
        {"Game2 answer row start",
         [](int s, bool h) { return Game2_Fruit_Mgr::BalanceFor(s, h).startSize; },
         {-200, -200, -100, -100, 0, 0, 0, 0, 0, 0}},
        {"Game2 parade pace",
         [](int s, bool h) { return Game2_Fruit_Mgr::BalanceFor(s, h).fruitSpeed; },
         {0.95, 0.55, 1.0, 0.55, 1.0, 0.55, 1.0, 0.55, 0.6, 0.6}},
        {"Game3 monster top speed",
         [](int s, bool h) { return Game3_Monster::kMaxSpeed.For(s, h); },
         {3.0, 3.0, 4.0, 4.0, 4.5, 4.5, 5.0, 5.0, 5.0, 5.0}},
        {"Game4 shortest bar",
         [](int s, bool h) { return Game4_Stem::kStageSeconds.For(s, h).shortest; },
         {4.0, 4.0, 3.5, 3.5, 3.3, 3.3, 3.0, 3.0, 3.0, 3.0}},
        {"Game4 longest bar",
         [](int s, bool h) { return Game4_Stem::kStageSeconds.For(s, h).longest; },
         {4.0, 4.0, 3.9, 3.9, 3.5, 3.5, 3.0, 3.0, 3.0, 3.0}},
        {"Game5 good apples",
         [](int s, bool h) { return Game5_Monster::kAppleCount.For(s, h); },
         {2, 2, 3, 3, 4, 4, 5, 5, 5, 5}},
        {"Game6 bar",
         [](int s, bool h) { return Game6_Control::kStageSeconds.For(s, h); },
         {9, 9, 8, 8, 7, 7, 6, 6, 6, 6}},
        // Stages 10 and 20 spike to the hardest row.
        {"Game7 fewest pests",
         [](int s, bool h) { return Game7_Control::kBalance.For(s, h, kGame7Bands).enemiesFrom; },
         {4, 4, 9, 6, 9, 7, 9, 9, 9, 9}},
        {"Game7 most pests",
         [](int s, bool h) { return Game7_Control::kBalance.For(s, h, kGame7Bands).enemiesBelow - 1; },
         {5, 5, 9, 7, 9, 8, 9, 9, 9, 9}},
        {"Game7 bar",
         [](int s, bool h) { return Game7_Control::kBalance.For(s, h, kGame7Bands).seconds; },
         {6, 6, 4, 5, 4, 4, 4, 4, 4, 4}},
        {"Game8 seconds between waves",
         [](int s, bool h) { return Game8_Mgr::kBalance.For(s, h).createSpeed; },
         {1.4, 1.4, 1.2, 1.2, 1.0, 1.0, 0.65, 0.65, 0.65, 0.65}},
        {"Game8 road speed",
         [](int s, bool h) { return Game8_Mgr::kBalance.For(s, h).roadSpeed; },
         {2, 2, 2.5, 2.5, 3, 3, 4, 4, 4, 4}},
        {"Game8 car speed",
         [](int s, bool h) { return Game8_Mgr::kBalance.For(s, h).carSpeed; },
         {5.5, 5.5, 6.5, 6.5, 7.5, 7.5, 12, 12, 12, 12}},
        {"Game9 characters",
         [](int s, bool h) { return Game9_Control::kBalance.For(s, h).m_nEnemyCount; },
         {10, 10, 12, 12, 14, 14, 15, 15, 15, 15}},
        {"Game9 bar",
         [](int s, bool h) { return Game9_Control::kBalance.For(s, h).fSeconds; },
         {8, 8, 8, 8, 8, 8, 7, 7, 7, 7}},
        {"Game10 slowest turn",
         [](int s, bool h) { return Game10_Player::kSpeedBands.For(s, h).from; },
         {40, 40, 50, 50, 60, 60, 70, 70, 70, 70}},
        {"Game10 turn bound",
         [](int s, bool h) { return Game10_Player::kSpeedBands.For(s, h).to; },
         {50, 50, 60, 60, 70, 70, 80, 80, 80, 80}},
        {"Game11 zone bottom",
         [](int s, bool h) { return Game11_Mgr::kBalance.For(s, h).fMinvalue; },
         {3.1, 3.1, 3.75, 3.75, 3.75, 3.75, 4.4, 4.4, 4.4, 4.4}},
        {"Game11 zone top",
         [](int s, bool h) { return Game11_Mgr::kBalance.For(s, h).fMaxValue; },
         {6.9, 6.9, 6.25, 6.25, 6.25, 6.25, 5.6, 5.6, 5.6, 5.6}},
        {"Game11 bar speed",
         [](int s, bool h) { return Game11_Mgr::kBalance.For(s, h).fSliderSpeed; },
         {9, 9, 9, 9, 10, 10, 11, 11, 11, 11}},
        {"Game12 stars",
         [](int s, bool h) { return Game12_Player::kBalance.For(s, h).stars; },
         {2, 2, 3, 3, 4, 4, 4, 4, 4, 4}},
        {"Game12 bar",
         [](int s, bool h) { return Game12_Player::kBalance.For(s, h).seconds; },
         {10, 10, 10, 10, 11, 11, 10, 10, 10, 10}},
        {"Game13 symbols",
         [](int s, bool h) { return Game13_Calculator_Window::kBalance.For(s, h).symbols; },
         {7, 7, 8, 8, 10, 10, 12, 12, 12, 12}},
        {"Game13 bar",
         [](int s, bool h) { return Game13_Calculator_Window::kBalance.For(s, h).barSeconds; },
         {5, 5, 5, 5, 6, 6, 6, 6, 6, 6}},
        {"Game14 steps",
         [](int s, bool h) { return Game14_Mgr::kMonsterCounts.For(s, h); },
         {7, 7, 10, 10, 13, 13, 17, 17, 17, 17}},
    };
    return rows;
}

// Uses EXPECT, not ASSERT, so one run lists every wrong number of every game instead of stopping
// at the first.
TEST(DifficultyBand, EveryMiniGameOnBothSidesOfEveryEdge) {
    for (const Row& row : Rows()) {
        for (int i = 0; i < kColumns; ++i) {
            const bool hard = i == kColumns - 1;
            // The hard column must be settled before kStages is read: at i = 9 the stage is 1 and
            // the array is not touched, at i = 2 it is kStages[2], stage 10.
            const int stage = hard ? 1 : kStages[i];
            // For Game0's tent time, i = 1 asks for stage 9 and expects 1.5, i = 2 asks for stage
            // 10 and expects 1.3, and i = 9 asks for stage 1 on hard and expects 0.7.
            EXPECT_NEAR(row.value(stage, hard), row.expected[i], 1e-5)
                << row.setting << " at stage " << stage << (hard ? " on hard" : "");
        }
    }
}

// Checks StageBand itself, apart from any game's numbers, so a failure here points at the rule and
// not at a balance table.
TEST(DifficultyBand, RulesPlaceTheEdgesWhereTheySay) {
    struct Case {
        BandRule rule;
        int stage;
        bool hard;
        // The expected band index: 0 for the easiest, kHardestBand for the top.
        int band;
    };
    // Only the named field is set; the others keep their defaults. Stages 10, 20 and 30 jump to
    // the hardest band, and the stage after each of the first two falls back: 11 to band 1, 21 to
    // band 2.
    constexpr BandRule kSpike{.edgeStagesHardest = true};
    // Moves the start of the hardest band to stage 40, so 39 is still band 2 and 40 is the first
    // stage at the top.
    constexpr BandRule kLateTop{.hardestFrom = 40};
    // The first two cases pin the ends: stage 0 falls in band 0 without underflow, and hard wins
    // over the stage number, so stage 1 on hard is already the hardest band.
    const Case cases[] = {
        {kStandardBands, 0, false, 0},
        {kStandardBands, 1, true, kHardestBand},
        {kSpike, 9, false, 0},
        {kSpike, 10, false, kHardestBand},
        {kSpike, 11, false, 1},
        {kSpike, 19, false, 1},
        {kSpike, 20, false, kHardestBand},
        {kSpike, 21, false, 2},
        {kSpike, 29, false, 2},
        {kSpike, 30, false, kHardestBand},
        {kLateTop, 39, false, 2},
        {kLateTop, 40, false, kHardestBand},
    };
    // Each case has a different stage, so the stage alone in the message tells which one failed. A
    // new case that repeats a stage should print its rule too.
    for (const Case& c : cases) EXPECT_EQ(StageBand(c.stage, c.hard, c.rule), c.band) << "stage " << c.stage;
}

}  // namespace
