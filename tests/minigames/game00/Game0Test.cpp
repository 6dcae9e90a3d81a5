// Count the fruit, played through taps on its answer buttons.
#include <algorithm>
#include <set>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "core/save/JsonMgr.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/game00/Game0Scene.h"
#include "minigames/game00/Game0_Control.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// Stage 1: the tent waits 1.5 s, opens for 1.5 s, takes 1 s to close: answers at 4 s.
constexpr float kAnswersLiveAt = 4.05f;

// Runs the real Game0 scene under the test engine. The tests let game time pass until the answers
// are live, tap a button, then read the outcome from the run's shared managers.
class Game0Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game0", BuildGame0Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    // The seed is set before the load so that the stage's random choices repeat for a given
    // number. The returned pointer belongs to the loaded scene and must not be used after the next
    // load.
    Game0_Control* Play(uint32_t seed) {
        Random::InitState(seed);
        SceneManager::LoadScene("Game0");
        return FindObjectOfType<Game0_Control>();
    }
    // std::stoi throws on text that is not a number, so call this only once the buttons show their
    // answers.
    std::vector<int> OfferedAnswers(Game0_Control& c) {
        std::vector<int> out;
        for (Text* t : c.lBtnTextChild) out.push_back(std::stoi(t->text()));
        return out;
    }
    // The button showing `answer`, or the first showing another when `wrong`.
    SceneObject* ButtonFor(Game0_Control& c, bool wrong) {
        for (Text* t : c.lBtnTextChild) {
            // With 5 fruits, a button showing 7 gives false != wrong, so it is taken only when
            // wrong is true; the button showing 5 gives true and is taken only when wrong is
            // false. The text is a child, so its parent is what gets tapped.
            if ((std::stoi(t->text()) == c.m_nFruitCount) != wrong) return &t->transform().parent()->sceneObject();
        }
        return nullptr;
    }
};

TEST_F(Game0Test, TheRightAnswerClearsAndPays) {
    Game0_Control* game = Play(3);
    Seconds(kAnswersLiveAt);
    // The running timer is the sign that the answers are live; without it the tap below would
    // prove nothing.
    ASSERT_TRUE(game->m_tTimer->m_bTimering);
    TapUi(*ButtonFor(*game, false));
    EXPECT_FALSE(game->m_tTimer->m_bTimering);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    // The balance starts at 1000, as the losing test shows, so a right answer has paid 5.
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], 1005);
    // The tap only starts the scene change; the next scene is in place after the fade.
    Seconds(1);
    EXPECT_EQ(ActiveScene(), "GameOver");
}

TEST_F(Game0Test, AWrongAnswerLosesAndASecondTapChangesNothing) {
    Game0_Control* game = Play(4);
    Seconds(kAnswersLiveAt);
    SceneObject* wrong = ButtonFor(*game, true);
    SceneObject* right = ButtonFor(*game, false);
    TapUi(*wrong);
    // The right answer comes second on purpose: the loss must stand and the 1000 must stay unpaid.
    TapUi(*right);
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], 1000);
}

TEST_F(Game0Test, TheButtonsAreDeadUntilTheTentHasClosed) {
    Game0_Control* game = Play(5);
    // At 2 s the tent is open (1.5 s to 3 s), so whichever answer the first button holds must
    // count for nothing.
    Seconds(2.0f);
    TapUi(game->m_gFruitBtn->transform().GetChild(0)->sceneObject());
    EXPECT_FALSE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_FALSE(game->m_tTimer->m_bTimering);
}

// After the timeout the answers are dead: the right one tapped then sounds no "Clear" and
// shows no tick over the loss.
TEST_F(Game0Test, TheTimeoutLosesAndTheAnswersGoDead) {
    Game0_Control* game = Play(6);
    // The answers go live at 4 s and the bar runs 5 s, so time is up at 9 s. The checks come at
    // 9.1 s, while the fade still leaves the Game0 objects in place.
    Seconds(kAnswersLiveAt + 5.0f + 0.05f);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_TRUE(game->Decided()) << "the timeout decides the stage too: no answer counts after it";
    // Counted before the tap, so that only a clip started by the tap can change the number.
    const int clears = ClipStarts("Clear");
    TapUi(*ButtonFor(*game, false));
    EXPECT_EQ(ClipStarts("Clear"), clears);
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
}

TEST_F(Game0Test, OfferedAnswersAlwaysHoldTheRightOneAndTheTwoAboveIt) {
    for (uint32_t seed = 10; seed < 30; ++seed) {
        Game0_Control* game = Play(seed);
        Seconds(kAnswersLiveAt);
        const int n = game->m_nFruitCount;
        const int target = game->m_iFruitPicture;
        EXPECT_EQ(std::count(game->m_lPictureChildImage.begin(), game->m_lPictureChildImage.end(), target), n);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 13);
        std::vector<int> offered = OfferedAnswers(*game);
        std::set<int> distinct(offered.begin(), offered.end());
        // A set drops repeats, so six entries mean that no two buttons show the same number.
        EXPECT_EQ(distinct.size(), 6u) << "seed " << seed;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(distinct.count(n + k), 1u) << "seed " << seed;
        EXPECT_GE(*distinct.begin(), 1);
        // The highest answer may reach 16, or n + 2 if that is more: 13 fruits give 15, so the
        // limit stays 16.
        EXPECT_LE(*distinct.rbegin(), n + 2 > 16 ? n + 2 : 16);
    }
}

TEST_F(Game0Test, TheTargetFruitPicksTheCharacterShownAfterwards) {
    // Indexed by the target fruit's picture number, so the order here is the rule being tested.
    const DataMgr::CHARACTER byFruit[] = {DataMgr::CHARACTER_KEMLO, DataMgr::CHARACTER_ZUBO, DataMgr::CHARACTER_FIPPA,
                                          DataMgr::CHARACTER_YORRI};
    for (uint32_t seed = 1; seed < 12; ++seed) {
        Game0_Control* game = Play(seed);
        Frames(1);
        EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, byFruit[game->m_iFruitPicture]);
    }
}

// Needs no fixture: TentTime is a static function of stage and mode, called without a scene.
TEST(Game0Balance, TentTimeByBand) {
    struct Case {
        int stage;
        bool hard;
        float seconds;
    };
    const Case cases[] = {{1, false, 1.5f},  {9, false, 1.5f},  {10, false, 1.3f}, {19, false, 1.3f},
                          {25, false, 1.0f}, {30, false, 0.7f}, {99, false, 0.7f}, {1, true, 0.7f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Game0_Control::TentTime(c.stage, c.hard), c.seconds) << c.stage;
}

}  // namespace
