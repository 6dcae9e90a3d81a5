// Drop only the good apples: played by tapping through the input layer while the crane
// passes over the monster, the plate or neither; the outcomes, the drop lock, the run of bad
// apples and the pile.
#include <cmath>
#include <functional>
#include <vector>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game05/Game5Scene.h"
#include "minigames/game05/Game5_GameMgr.h"
#include "minigames/game05/Game5_Monster.h"
#include "minigames/game05/Game5_Plate.h"
#include "minigames/game05/Game5_Player.h"
#include "minigames/game05/Game5_Player_Bullet.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// Where a finger taps to drop: the sky above the middle, over no control.
constexpr Vec2 kSky{540, 1400};

// Where the crane is over: the monster takes apples dropped with the claw within this of its
// centre; the plate is further right; left of the monster nothing catches them.
constexpr float kOverMonster = 1.0f;
constexpr float kLeftOfAll = -2.5f;

class Game5Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game5", BuildGame5Scene);
        engine().scenes().Register("GameOver", [this] {
            ++gameOverLoads;
            scenekit::CreateFade(scenekit::CreateCanvas());
        });
        StartServices();
    }
    Game5_Player* Play(uint32_t seed, int stage = 1, bool hard = false) {
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        Random::InitState(seed);
        SceneManager::LoadScene("Game5");
        Frames(1);
        return FindObjectOfType<Game5_Player>();
    }
    static Game5_Monster* Monster() { return FindObjectOfType<Game5_Monster>(); }
    static bool Decided() { return ScenesMgr::Instance()->m_bSceneChanging; }
    static float PlateX() { return Find(Game5_Plate::kObjectName)->transform().position().x; }
    static Game5_Player_Bullet* Held(Game5_Player& player) {
        return player.gMonster != nullptr ? player.gMonster->GetComponent<Game5_Player_Bullet>() : nullptr;
    }
    using Where = std::function<bool(float x, bool bad)>;
    // Waits (at most `seconds`, while the stage is undecided) until an apple is held, drops
    // are open and the crane is where `where` wants it; that apple, or null.
    Game5_Player_Bullet* AwaitChance(Game5_Player& player, const Where& where, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !Decided(); ++frame) {
            Game5_Player_Bullet* apple = Held(player);
            if (apple != nullptr && !player.m_bIsTouch && where(player.transform().position().x, apple->m_bDie)) {
                return apple;
            }
            Frames(1);
        }
        return nullptr;
    }
    // The same, then a tap: the apple let go.
    Game5_Player_Bullet* DropWhen(Game5_Player& player, const Where& where, float seconds = 6) {
        Game5_Player_Bullet* apple = AwaitChance(player, where, seconds);
        if (apple != nullptr) Tap(kSky);
        return apple;
    }
    // Lets go the first apple of the wanted kind over the target, the others left of all.
    Game5_Player_Bullet* DropKindOver(Game5_Player& player, bool bad, const std::function<bool(float)>& over) {
        const Where where = [&](float x, bool isBad) { return isBad == bad ? over(x) : x < kLeftOfAll; };
        while (Game5_Player_Bullet* apple = DropWhen(player, where)) {
            if (apple->m_bDie == bad) return apple;
        }
        return nullptr;
    }
    // Runs until the stage is decided or the time is up; whether it was decided.
    bool AwaitDecision(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !Decided(); ++frame) Frames(1);
        return Decided();
    }
    static bool OverMonster(float x) { return std::abs(x) < kOverMonster; }
    int gameOverLoads = 0;
};

TEST_F(Game5Test, GoodApplesToTheMonsterClearWithTenPointsEachAndTheBasketHoldsThree) {
    struct Case {
        int stage;
        bool hard;
        int needed;
        int basePoints;
    };
    for (const Case c : {Case{1, false, 2, DataMgr::kBasePoints}, Case{1, true, 5, DataMgr::kTopBasePoints}}) {
        gameOverLoads = 0;
        Game5_Player* player = Play(11, c.stage, c.hard);
        Game5_Monster* monster = Monster();
        ASSERT_EQ(monster->m_nCount, c.needed);
        // Good apples over the monster; bad ones let go left of everything.
        while (DropWhen(*player, [](float x, bool bad) { return bad ? x < kLeftOfAll : OverMonster(x); })) {}
        ASSERT_TRUE(Decided());
        EXPECT_FALSE(DataMgr::Instance()->m_bDie);
        EXPECT_EQ(DataMgr::Instance()->m_nAddScore, c.needed * 10 + c.basePoints);
        EXPECT_EQ(monster->m_nAppleCount, c.needed);
        EXPECT_EQ(monster->m_tAppleCount->text(), "0");
        std::vector<int> pileOrders;
        for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>()) {
            if (r->sceneObject().name() == "PileApple") pileOrders.push_back(r->sortingOrder());
        }
        const std::vector<int> expected = c.needed >= 3 ? std::vector<int>{0, 0, 2} : std::vector<int>{0, 0};
        EXPECT_EQ(pileOrders, expected) << "at most three in the basket, the third in front";
        Seconds(1.5f);
        EXPECT_EQ(gameOverLoads, 1);
    }
}

TEST_F(Game5Test, ABadAppleToTheMonsterLoses) {
    Game5_Player* player = Play(12);
    ASSERT_NE(DropKindOver(*player, true, OverMonster), nullptr);
    ASSERT_TRUE(AwaitDecision(1.5f));
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_EQ(Monster()->m_nCount, 2);
    EXPECT_FALSE(Monster()->m_tTimer->m_bTimering);
}

TEST_F(Game5Test, TheDishTakesBadApplesQuietlyAndAGoodOneThereLoses) {
    Game5_Player* player = Play(13);
    auto overPlate = [](float x) { return std::abs(x - PlateX()) < 0.6f; };
    Game5_Player_Bullet* bad = DropKindOver(*player, true, overPlate);
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(AwaitDecision(1.5f));
    EXPECT_FALSE(bad->sceneObject().activeSelf()) << "taken back";
    ASSERT_NE(DropKindOver(*player, false, overPlate), nullptr);
    ASSERT_TRUE(AwaitDecision(1.5f));
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
}

TEST_F(Game5Test, RunningOutOfTimeLoses) {
    Game5_Player* player = Play(14);
    Seconds(Game5_GameMgr::kStageSeconds - 0.1f);
    EXPECT_FALSE(Decided());
    Seconds(0.15f);
    EXPECT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_NE(player->gMonster, nullptr) << "nothing was dropped";
}

TEST_F(Game5Test, DropsAreLockedForHalfASecondAndOnlyAFreshTouchOffTheControlsDrops) {
    Game5_Player* player = Play(15);
    const Where farLeft = [](float x, bool) { return x < -3.0f; };  // nothing catches apples there
    Seconds(Game5_Player::kDropLockSeconds - 0.1f);
    SceneObject* first = player->gMonster;
    Tap(kSky);
    EXPECT_EQ(player->gMonster, first) << "no drop in the opening half second";

    ASSERT_NE(DropWhen(*player, farLeft), nullptr);
    ASSERT_EQ(player->gMonster, nullptr);
    Seconds(Game5_Player::kNextAppleSeconds + 0.02f);
    SceneObject* second = player->gMonster;
    ASSERT_NE(second, nullptr) << "a new apple 0.3 s after the drop";
    Tap(kSky);
    EXPECT_EQ(player->gMonster, second) << "still locked until 0.5 s after the drop";
    EXPECT_TRUE(player->m_bIsTouch);

    ASSERT_NE(AwaitChance(*player, farLeft, 6), nullptr);
    const Vec2 counter = scenekit::ScreenCenter(*Find("AppleCounter"));
    TouchDown(counter);
    TouchUp(counter);
    EXPECT_EQ(player->gMonster, second) << "a touch that begins on a control drops nothing";
    TouchDown(kSky);
    ASSERT_EQ(player->gMonster, nullptr) << "a touch that begins off the controls drops";
    for (int frame = 0; frame < 36; ++frame) TouchMove(kSky + Vec2{static_cast<float>(frame % 2), 0});
    SceneObject* third = player->gMonster;
    EXPECT_NE(third, nullptr);
    EXPECT_FALSE(player->m_bIsTouch) << "unlocked, yet the held, moving finger dropped nothing more";
    TouchUp(kSky);
    EXPECT_EQ(player->gMonster, third);
}

TEST_F(Game5Test, NeverThreeBadApplesInARowAndMissedApplesAlwaysComeBack) {
    int twoBadsThenGood = 0;
    for (uint32_t seed = 20; seed < 24; ++seed) {
        Game5_Player* player = Play(seed);
        std::vector<bool> bad;
        // Every apple let go left of everything: a dozen in the stage, more than the pool holds.
        while (Game5_Player_Bullet* apple = DropWhen(
                   *player, [](float x, bool) { return x < kLeftOfAll; }, 3)) {
            bad.push_back(apple->m_bDie);
        }
        ASSERT_GT(bad.size(), 8u) << "every pooled apple is used more than once";
        for (size_t i = 2; i < bad.size(); ++i) {
            EXPECT_FALSE(bad[i - 2] && bad[i - 1] && bad[i]) << "seed " << seed << ", apple " << i;
            if (bad[i - 2] && bad[i - 1]) ++twoBadsThenGood;
        }
        Seconds(Game5_Player_Bullet::kFallSeconds);
        int falling = 0;
        for (Game5_Player_Bullet* apple : FindObjectsOfType<Game5_Player_Bullet>()) {
            falling += apple->transform().parent() != &player->transform() ? 1 : 0;
        }
        EXPECT_EQ(falling, 0) << "every apple that missed is back in its pool";
        EXPECT_FALSE(log().Contains("is empty"));
    }
    EXPECT_GT(twoBadsThenGood, 0) << "the rule was put to the test";
}

TEST(Game5Balance, GoodApplesNeededByBand) {
    struct Case {
        int stage;
        bool hard;
        int apples;
    };
    const Case cases[] = {{1, false, 2},  {9, false, 2},  {10, false, 3}, {19, false, 3},
                          {20, false, 4}, {29, false, 4}, {30, false, 5}, {1, true, 5}};
    for (const Case& c : cases) EXPECT_EQ(Game5_Monster::AppleCount(c.stage, c.hard), c.apples) << c.stage;
}

}  // namespace
