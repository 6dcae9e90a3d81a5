// Send each character to its bottle, played through the two buttons: the clear, the wrong
// press and the timeout; the locked opening, the column per band, the fill steps and what a
// pending delivery still does after the stage is lost.
#include <vector>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "minigames/game09/Game9Scene.h"
#include "minigames/game09/Game9_Control.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

using Kind = Game9_Player::PLAYER_CHARACTER;

class Game9Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game9", BuildGame9Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    Game9_Control* Play(int stage, bool hard = false) {
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        SceneManager::LoadScene("Game9");
        Frames(1);
        control = FindObjectOfType<Game9_Control>();
        return control;
    }
    Game9_Control* PlayStarted(int stage = 1) {
        Play(stage);
        Seconds(Game9_Control::kStartDelay);
        return control;
    }
    void Press(int kind) { TapUi(*Find(kind == Game9_Player::CHARACTER_NUBBI ? "Btn_Grape" : "Btn_Pineapple")); }
    Kind Front() const { return control->m_LGame9_Player.front()->m_eCharacter; }
    void PressFront() { Press(Front()); }
    static int Other(int kind) { return 1 - kind; }
    float Fill(Kind kind) const {
        return (kind == Game9_Player::CHARACTER_NUBBI ? control->m_rGrape_Fill : control->m_rPineapple_Fill)
            ->sizeDelta()
            .y;
    }
    int Step(Kind kind) const {
        return kind == Game9_Player::CHARACTER_NUBBI ? control->m_nGrapeFillSize : control->m_nGlassbottleFillSize;
    }
    bool Decided() const { return ScenesMgr::Instance()->m_bSceneChanging; }
    bool Lost() const { return DataMgr::Instance()->m_bDie; }

    Game9_Control* control = nullptr;
};

TEST_F(Game9Test, PressingEveryFrontKindFillsBothBottlesAndClearsOnTheLastDelivery) {
    PlayStarted();
    ASSERT_TRUE(control->m_tTimer->m_bTimering);
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_NUBBI);
    int count[2] = {0, 0};
    for (const Game9_Player* player : control->m_LGame9_Player) ++count[player->m_eCharacter];
    while (control->m_LGame9_Player.size() > 1) PressFront();
    Seconds(Game9_Control::kStepSeconds);
    const std::vector<Game9_Player*> last = control->m_LGame9_Player;
    EXPECT_FLOAT_EQ(last.front()->transform().position().y, 0) << "the column stepped down to the front";
    PressFront();
    EXPECT_TRUE(control->m_LGame9_Player.empty());
    Seconds(Game9_Player::kFillDelay - 0.1f);
    EXPECT_FALSE(Decided()) << "the clear waits for the last character's delivery";
    Seconds(0.2f);
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(Lost());
    EXPECT_FALSE(control->m_tTimer->m_bTimering);
    for (Kind kind : {Game9_Player::CHARACTER_NUBBI, Game9_Player::CHARACTER_YORRI}) {
        EXPECT_EQ(Step(kind), Game9_Control::kFillTop / count[kind]);
        EXPECT_FLOAT_EQ(Fill(kind), static_cast<float>(Step(kind) * count[kind]));
        EXPECT_GE(Fill(kind), Game9_Control::kFillFull);
    }
}

TEST_F(Game9Test, PressesInTheOpeningDoNothing) {
    Play(1);
    const size_t column = control->m_LGame9_Player.size();
    Seconds(1.0f);
    for (int kind : {0, 1, 0, 1}) Press(kind);
    Seconds(Game9_Control::kStartDelay - 1.2f);
    EXPECT_EQ(control->m_LGame9_Player.size(), column);
    EXPECT_FALSE(Decided());
    EXPECT_FALSE(control->m_tTimer->m_bTimering);
    Seconds(0.3f);
    PressFront();
    EXPECT_EQ(control->m_LGame9_Player.size(), column - 1) << "live once the count starts";
}

// The scene is left 0.6 s after the outcome, so the wrong press comes half a second after the
// right one for the right one's delivery to land while the scene still shows.
TEST_F(Game9Test, AWrongPressFailsAtOnceAndThePendingDeliveryStillFills) {
    PlayStarted();
    const Kind first = Front();
    PressFront();
    Seconds(0.5f);
    Press(Other(Front()));
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(Lost());
    EXPECT_FALSE(control->m_tTimer->m_bTimering);
    const size_t left = control->m_LGame9_Player.size();
    Press(Front());
    EXPECT_EQ(control->m_LGame9_Player.size(), left) << "input is locked after the loss";
    EXPECT_FLOAT_EQ(Fill(first), 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Fill(first), static_cast<float>(Step(first)));
}

TEST_F(Game9Test, TheTimeoutFailsEvenWhenTheLastDeliveryIsStillOnItsWay) {
    PlayStarted();
    while (control->m_LGame9_Player.size() > 1) PressFront();
    const float barLeft = control->m_tTimer->m_sSlider->value();
    Seconds(barLeft - 0.5f);
    PressFront();
    EXPECT_FALSE(Decided());
    Seconds(0.6f);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(Lost());
    Seconds(0.45f);
    EXPECT_GE(Fill(Game9_Player::CHARACTER_NUBBI), Game9_Control::kFillFull) << "the delivery still pours in";
    EXPECT_GE(Fill(Game9_Player::CHARACTER_YORRI), Game9_Control::kFillFull);
    EXPECT_TRUE(Lost());
}

TEST_F(Game9Test, DoingNothingLosesWhenTheBarRunsOut) {
    PlayStarted();
    Seconds(control->m_tTimer->m_sSlider->maxValue() + 0.1f);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(Lost());
}

// The column and the bar per band: a column builds front first from the origin, each one a
// unit higher and drawn behind the one before it, always of both kinds.
TEST_F(Game9Test, TheColumnAndTheBarFollowTheBand) {
    struct Case {
        int stage;
        bool hard;
        int characters;
        float seconds;
    };
    const Case cases[] = {{1, false, 10, 8},  {9, false, 10, 8},  {10, false, 12, 8},
                          {19, false, 12, 8}, {20, false, 14, 8}, {29, false, 14, 8},
                          {30, false, 15, 7}, {40, false, 15, 7}, {1, true, 15, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.hard ? " hard" : ""));
        Play(c.stage, c.hard);
        ASSERT_EQ(static_cast<int>(control->m_LGame9_Player.size()), c.characters);
        EXPECT_FLOAT_EQ(control->m_tTimer->m_sSlider->maxValue(), c.seconds);
        EXPECT_FLOAT_EQ(control->m_tTimer->m_sSlider->value(), c.seconds);
        int count[2] = {0, 0};
        for (int k = 0; k < c.characters; ++k) {
            const Game9_Player& player = *control->m_LGame9_Player[static_cast<size_t>(k)];
            EXPECT_EQ(player.transform().position(), Vec3(0, static_cast<float>(k), 0));
            EXPECT_EQ(player.GetComponent<SpriteRenderer>()->sortingOrder(), c.characters - k);
            ++count[player.m_eCharacter];
        }
        EXPECT_GT(count[0], 0);
        EXPECT_GT(count[1], 0);
    }
}

// Left to chance alone, a column now and then comes out of one kind and could never be
// cleared; the last character then takes the other kind.
TEST_F(Game9Test, AColumnOfOneKindIsNeverBuilt) {
    constexpr int kDrawsBeforeTheLast = 9;
    uint32_t seed = 1;
    for (;; ++seed) {
        Random::InitState(seed);
        const int kind = Random::Range(0, 2);
        int same = 1;
        while (same < kDrawsBeforeTheLast && Random::Range(0, 2) == kind) ++same;
        if (same == kDrawsBeforeTheLast) break;
    }
    Random::InitState(seed);
    Play(1);
    const auto& column = control->m_LGame9_Player;
    ASSERT_EQ(column.size(), 10u);
    for (int k = 1; k < kDrawsBeforeTheLast; ++k) ASSERT_EQ(column[k]->m_eCharacter, column[0]->m_eCharacter);
    EXPECT_NE(column.back()->m_eCharacter, column.front()->m_eCharacter);
}

// The integer steps leave a bottle that has all its characters a little short of 364: 13 of
// a kind step 28 to exactly 364, 15 step 24 to 360. Both count as full.
TEST_F(Game9Test, FillsEndingAt364And360BothCountAsFull) {
    for (const int characters : {13, 15}) {
        SCOPED_TRACE(characters);
        Play(1);
        control->m_nGrapeFillSize = Game9_Control::kFillTop / characters;
        control->m_nGlassbottleFillSize = Game9_Control::kFillTop;
        control->FillCheck(Game9_Player::CHARACTER_YORRI);
        for (int i = 0; i < characters - 1; ++i) control->FillCheck(Game9_Player::CHARACTER_NUBBI);
        EXPECT_FALSE(Decided());
        control->FillCheck(Game9_Player::CHARACTER_NUBBI);
        EXPECT_FLOAT_EQ(Fill(Game9_Player::CHARACTER_NUBBI), characters == 13 ? 364.0f : 360.0f);
        ASSERT_TRUE(Decided());
        EXPECT_FALSE(Lost());
        control->FillCheck(Game9_Player::CHARACTER_YORRI);
        EXPECT_FLOAT_EQ(Fill(Game9_Player::CHARACTER_YORRI), 364.0f) << "a full bottle takes no more";
        Seconds(2.0f);  // the scene change ends
    }
}

}  // namespace
