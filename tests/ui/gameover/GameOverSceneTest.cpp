// The game-over scene: the presentation's timings, the hearts, the count-up, moving the run
// on (with the interstitial after every fifth stage) or ending it, the best records, and the
// end-of-run panel's buttons, all through the scene as loaded.
#include <climits>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/save/JsonMgr.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/OutcomeStamp.h"
#include "services/SoundMgr.h"
#include "ui/gameover/GameOverTest.h"
#include "ui/gameover/GameOver_Heart.h"

using namespace eng;
using gameovertest::Arrival;
using gameovertest::kAdsReadySeconds;

namespace {

constexpr float kFrame = Engine::kHeadlessDelta;
// When the hearts and score show: after 1.7 s, or 3.2 s on a loss with effects on.
constexpr float kPanelAt = 1.7f;
// Arriving on a loss with effects on adds 1.5 s to the panel's time, so tests of a loss wait on
// this one unless they switch effects off.
constexpr float kPanelAtAfterSplash = 3.2f;
// Counted from the moment the hearts show, not from arrival: after a loss with effects on, the run
// moves on at 3.2 + 3.0 = 6.2 s.
constexpr float kMoveOn = 3.0f;
// The end-of-run frame has slid in (1 s) and the buttons can be pressed.
constexpr float kEndPanelReady = 1.1f;
// A scene change: cover, hold, load and reveal.
constexpr float kSceneChange = 1.3f;

class GameOverSceneTest : public gameovertest::GameOverTest {
protected:
    // Works only while the label exists and starts with a number, since std::stoi throws on other
    // text.
    static int ScoreShown() { return std::stoi(Find("Score")->GetComponent<Text>()->text()); }
    GameSetting& save() { return JsonMgr::Instance()->m_GameSetting; }
    // rfind at position 0 can match only at the start, so this is a prefix test: "Game0" passes,
    // "Main" does not. The game-over scene is ruled out by name, so the prefix alone cannot count
    // it as a mini-game.
    bool InAMiniGame() const { return ActiveScene().rfind("Game", 0) == 0 && ActiveScene() != kGameOverSceneName; }
    // Arrives at a run that has just lost its last heart and waits for the end-of-run panel.
    void EndOfRun(int stage, int score) {
        // With one heart left, the loss takes the count to 0, and that is what ends the run
        // instead of moving it on.
        Arrive({.die = true, .hearts = 1, .stage = stage, .score = score});
        // 3.2 + 3.0 + 1.1 = 7.3 s, which assumes effects are on.
        Seconds(kPanelAtAfterSplash + kMoveOn + kEndPanelReady);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(Shown(kGameOverPanelName));
    }
    Button& EndButton(const char* name) { return *Find(name)->GetComponent<Button>(); }
};

TEST_F(GameOverSceneTest, ALossWithThreeHeartsFadesTheThirdAndMovesOnOneStageHigher) {
    DataMgr& data = Arrive({.die = true, .hearts = 3, .stage = 3});
    // Stops at 3.15 s, just short of the panel. The heart is still counted here and gone at 3.25
    // s, so it is taken when the panel shows, not on arrival.
    Seconds(kPanelAtAfterSplash - 0.05f);
    EXPECT_FALSE(Shown("GameOver_Heart"));
    EXPECT_EQ(data.m_nHeart, 3);
    Seconds(0.1f);
    ASSERT_TRUE(Shown("GameOver_Heart"));
    EXPECT_EQ(data.m_nHeart, 2);
    EXPECT_EQ(Find("Stage")->GetComponent<Text>()->text(), "STAGE 3");
    EXPECT_FALSE(Shown("Coins")) << "a loss pays nothing";
    // All three stay active because the run arrived with three hearts; the one just lost, slot 2,
    // is shown by its fading alpha and not by being hidden.
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(FilledHeart(slot).activeSelf()) << slot;
    EXPECT_FLOAT_EQ(Alpha(FilledHeart(0)), 1);
    EXPECT_LT(Alpha(FilledHeart(2)), 1) << "the heart this stage cost fades out";
    Seconds(2.05f);
    EXPECT_FLOAT_EQ(Alpha(FilledHeart(2)), 0);
    EXPECT_EQ(data.m_nStage, 3);
    // Brings the time since arrival to 3.25 + 3.0 = 6.25 s, just past the move-on at 6.2 s. The
    // stage was still 3 at 5.3 s, so it is raised at the move-on and not when the heart goes.
    Seconds(kMoveOn - 2.05f);
    EXPECT_EQ(data.m_nStage, 4);
    EXPECT_FALSE(Shown(kGameOverPanelName));
    EXPECT_EQ(FindObjectOfType<GameOver_Heart>()->m_gGameOver->transform().childCount(), 0)
        << "the end-of-run panel is built only when a run ends";
    Seconds(kSceneChange);
    EXPECT_TRUE(InAMiniGame()) << ActiveScene();
}

TEST_F(GameOverSceneTest, ALossWithTheLastHeartEndsTheRunWithTheBestsStored) {
    DataMgr& data = Arrive({.die = true, .hearts = 1, .stage = 5, .score = 800});
    Seconds(kPanelAtAfterSplash + 0.05f);
    // Slot 0 holds the heart being lost now, so it is still active although the count is already
    // 0.
    EXPECT_TRUE(FilledHeart(0).activeSelf());
    EXPECT_FALSE(FilledHeart(1).activeSelf()) << "hearts lost before are hidden";
    EXPECT_FALSE(FilledHeart(2).activeSelf());
    EXPECT_EQ(data.m_nHeart, 0);
    EXPECT_EQ(ScoreShown(), 800);
    Seconds(kMoveOn);
    EXPECT_TRUE(Shown(kGameOverPanelName));
    EXPECT_FALSE(Shown("AdFullScreen")) << "no interstitial when the run ends, stage 5 or not";
    EXPECT_EQ(data.m_nStage, 5) << "the stage is not raised";
    // Entry 1 holds the best stage and entry 2 the best score.
    EXPECT_EQ(save().m_nUserData[1], 5);
    EXPECT_EQ(save().m_nUserData[2], 800);
    // The panel is already shown by now, but its frame still has to slide in before the position
    // and the buttons are checked.
    Seconds(kEndPanelReady);
    EXPECT_EQ(Find("ScoreValue")->GetComponent<Text>()->text(), "800");
    EXPECT_EQ(Find("BestValue")->GetComponent<Text>()->text(), "800");
    EXPECT_FLOAT_EQ(Find("Frame")->transform().localPosition().y, 0) << "the frame has slid to rest";
    EXPECT_TRUE(EndButton(kContinueButtonName).interactable());
    EXPECT_FALSE(Shown("Assisted")) << "a run at full speed bears no mark";
    Seconds(5);
    EXPECT_EQ(ActiveScene(), kGameOverSceneName) << "the panel waits for a button";
}

TEST_F(GameOverSceneTest, AnAssistedRunIsMarkedAndStoresNoBestsToPost) {
    DataMgr& data = Arrive({.die = true, .hearts = 1, .stage = 5, .score = 800});
    // Arrive does not set this flag, so it is set by hand, before any time passes and long before
    // the run ends.
    data.m_bAssisted = true;
    Seconds(kPanelAtAfterSplash + kMoveOn + kEndPanelReady);
    ASSERT_TRUE(Shown(kGameOverPanelName));
    EXPECT_TRUE(Shown("Assisted"));
    EXPECT_FALSE(Shown(kNewBestName)) << "an assisted run sets no best";
    EXPECT_EQ(save().m_nUserData[1], 0) << "the menu posts the stored bests; this run is not among them";
    EXPECT_EQ(save().m_nUserData[2], 0);
}

TEST_F(GameOverSceneTest, AClearCountsUpInHalfASecondAndAddsTheScoreOnce) {
    DataMgr& data = Arrive({.die = false, .hearts = 3, .stage = 7, .score = 1000, .addScore = 100});
    data.m_nCoinsEarned = 5;
    // The extra half frame puts the check just after the panel opens, with the count begun but far
    // from done.
    Seconds(kPanelAt + kFrame / 2);
    ASSERT_TRUE(Shown("GameOver_Heart"));
    // A clear looks like one: the stage cleared and the coins it paid.
    EXPECT_EQ(Find("Stage")->GetComponent<Text>()->text(), "STAGE 7 CLEAR!");
    ASSERT_TRUE(Shown("Coins"));
    EXPECT_EQ(Find("Coins")->GetComponent<Text>()->text(), "+5 COINS");
    for (int slot = 0; slot < 3; ++slot) EXPECT_FLOAT_EQ(Alpha(FilledHeart(slot)), 1);
    int shown = ScoreShown();
    EXPECT_GT(shown, 1000);
    EXPECT_LT(shown, 1030) << "one frame of a 0.5 s count";
    // These 25 frames still fall inside the 0.5 s count, so the label runs ahead of m_nScore,
    // which holds 1000 until the count is over.
    for (int frame = 0; frame < 25; ++frame) {
        Frames(1);
        EXPECT_GE(ScoreShown(), shown) << "the label only counts up";
        shown = ScoreShown();
        EXPECT_EQ(data.m_nScore, 1000) << "the run's score changes only when the count ends";
    }
    Seconds(0.1f);
    const int total = data.m_nScore;
    // The gain is tested as a range: anything from 180 to 220 passes, giving a total of 1180 to
    // 1220. The label must then match whatever total was stored.
    EXPECT_GE(total, 1000 + 170 + 10);
    EXPECT_LE(total, 1000 + 170 + 50);
    EXPECT_EQ(ScoreShown(), total);
    // The 25 frames and the 0.1 s already spent make up for the 0.45 s taken off, so this ends
    // just past the move-on. A second adding of the score would show by then.
    Seconds(kMoveOn - 0.45f);
    EXPECT_EQ(data.m_nScore, total) << "added once";
    EXPECT_EQ(data.m_nHeart, 3);
    EXPECT_EQ(data.m_nStage, 8);
}

// After some 20,700 stages the score reaches int's limit: it stays there, as does the best.
TEST_F(GameOverSceneTest, AScoreAtTheLimitStaysThere) {
    // Only 20 points of room are left, while a clear with this add score at stage 7 gains at least
    // 180, so a plain int addition would overflow.
    DataMgr& data = Arrive({.die = false, .hearts = 1, .stage = 7, .score = INT_MAX - 20, .addScore = 100});
    Seconds(kPanelAt + 0.7f);
    EXPECT_EQ(data.m_nScore, INT_MAX);
    EXPECT_EQ(ScoreShown(), INT_MAX);
}

// The interstitial after a fifth stage never covers the answer: the stage's stamp stays in view
// until the cover fade has closed over it, the game-over scene then shows the result, and only
// as the run moves on does the ad come.
TEST_F(GameOverSceneTest, TheInterstitialWaitsUntilTheStampAndTheResultHaveBeenSeen) {
    // A stand-alone stage with just a canvas, the fade and the stamp: enough to go through
    // ScenesMgr::GameOver, where the other tests load the game-over scene directly.
    LoadScene("Stage", [] {
        Transform& canvas = scenekit::CreateCanvas();
        scenekit::CreateFade(canvas);
        OutcomeStamp::Build(canvas);
    });
    DataMgr& data = *DataMgr::Instance();
    data.m_nHeart = 2;
    data.m_nStage = 5;
    ScenesMgr::Instance()->GameOver(false, 0);
    const double decided = Time::time();
    ASSERT_TRUE(OutcomeStamp::Current()->shown());
    // -1 means not seen yet, so each time is recorded once, on the first frame that meets its
    // condition.
    double stampLeft = -1, resultShown = -1, adShown = -1;
    // The limit of 600 frames ends the loop if no ad comes; adShown is then still -1 and the
    // ASSERT below fails instead of the test hanging.
    for (int frame = 0; frame < 600 && adShown < 0; ++frame) {
        Frames(1);
        const double at = Time::time() - decided;
        if (stampLeft < 0 && OutcomeStamp::Current() == nullptr) stampLeft = at;
        const auto* panel = FindObjectOfType<GameOver_Heart>();
        if (resultShown < 0 && panel != nullptr && panel->sceneObject().activeInHierarchy()) resultShown = at;
        if (Shown("AdFullScreen")) adShown = at;
    }
    ASSERT_GT(adShown, 0) << "stage 5: an interstitial follows";
    EXPECT_GE(stampLeft, ScenesMgr::kCoverFadeSeconds) << "the stamp is in view until the fade has covered it";
    ASSERT_GT(resultShown, stampLeft);
    // Times are sampled once a frame, so the measured gap may come out up to one frame short.
    EXPECT_GE(adShown - resultShown, GameOver_Heart::kMoveOnSeconds - kFrame) << "the result is read first";
}

TEST_F(GameOverSceneTest, TheInterstitialFollowsEveryFifthStage) {
    // Multiples of five bring the ad whether the stage was cleared (5) or lost (10); 4 and 6 check
    // the stages on either side of 5. The two hearts given below keep a loss from ending the run,
    // which would bring no ad.
    const struct {
        int stage;
        bool die;
        bool interstitial;
    } cases[] = {{4, false, false}, {5, false, true}, {6, true, false}, {10, true, true}};
    for (const auto& c : cases) {
        DataMgr& data = Arrive({.die = c.die, .hearts = 2, .stage = c.stage});
        Seconds((c.die ? kPanelAtAfterSplash : kPanelAt) + kMoveOn + 0.05f);
        EXPECT_EQ(Shown("AdFullScreen"), c.interstitial) << "stage " << c.stage;
        EXPECT_EQ(data.m_nStage, c.stage + 1) << "the run goes on without waiting for the ad";
        if (Shown("AdFullScreen")) TapUi(*Find("AdClose"));
        // Covers the scene change and also gives the next ad time to load, so a later case cannot
        // miss its interstitial merely because none was ready.
        Seconds(kSceneChange + kAdsReadySeconds);
        EXPECT_TRUE(InAMiniGame()) << "stage " << c.stage;
    }
}

TEST_F(GameOverSceneTest, TheBestRecordsAreWrittenOnlyWhenImproved) {
    // The file is written if either record improves, but the badge needs a better score. Stage 5
    // over a best of 3 writes without a badge, 800 points over 500 does both, and equalling both
    // records (5 and 800) does neither.
    const struct {
        int bestStage, bestScore, stage, score;
        bool written, badge;
    } cases[] = {
        {10, 5000, 5, 800, false, false}, {5, 800, 5, 800, false, false}, {3, 5000, 5, 800, true, false},
        {10, 500, 5, 800, true, true},    {0, 0, 3, 0, true, false},
    };
    for (const auto& c : cases) {
        save().m_nUserData[1] = c.bestStage;
        save().m_nUserData[2] = c.bestScore;
        JsonMgr::Instance()->Save();
        // Deleted after the old bests are set, so a file found after the run must have been
        // written by the run's end.
        std::filesystem::remove(SavePath());
        EndOfRun(c.stage, c.score);
        EXPECT_EQ(std::filesystem::exists(SavePath()), c.written) << c.bestStage << " " << c.bestScore;
        EXPECT_EQ(save().m_nUserData[1], std::max(c.bestStage, c.stage));
        EXPECT_EQ(save().m_nUserData[2], std::max(c.bestScore, c.score));
        EXPECT_EQ(Find("BestValue")->GetComponent<Text>()->text(), std::to_string(save().m_nUserData[2]));
        EXPECT_EQ(Shown(kNewBestName), c.badge) << "the badge beside the score celebrates a score above the best";
    }
}

TEST_F(GameOverSceneTest, TheContinueIsGrantedOnceAndRefusedAtTheEndOfTheNextRun) {
    EndOfRun(5, 800);
    DataMgr& data = *DataMgr::Instance();
    TapUi(*Find(kContinueButtonName));
    ASSERT_TRUE(Shown("AdFullScreen")) << "the rewarded ad was loaded at start-up";
    // The ad is left to run before its close button is tapped; the reward then arrives within the
    // 0.2 s that follow the close.
    Seconds(5.2f);
    TapUi(*Find("AdClose"));
    Seconds(0.2f);
    EXPECT_TRUE(data.m_bReward);
    EXPECT_EQ(data.m_nHeart, 3);
    EXPECT_EQ(data.m_nStage, 6);
    EXPECT_EQ(data.m_nScore, 800) << "the score is kept";
    Seconds(kSceneChange);
    EXPECT_TRUE(InAMiniGame());

    Seconds(kAdsReadySeconds);  // the next rewarded ad is ready: it still must not be offered
    // Arrive sets the hearts, stage and score but leaves m_bReward alone, so this run still
    // carries the continue already granted.
    EndOfRun(6, 800);
    EXPECT_FALSE(EndButton(kContinueButtonName).interactable());
    // Tapped as well as checked for interactable, to show that a press brings no ad and gives no
    // hearts back.
    TapUi(*Find(kContinueButtonName));
    EXPECT_FALSE(Shown("AdFullScreen"));
    EXPECT_EQ(data.m_nHeart, 0);
}

// Between the rewarded ad's close and the grant, the other ways out are already shut: a
// restart there would start a second scene change and a fresh run at stage 2.
TEST_F(GameOverSceneTest, AfterTheRewardNoOtherButtonLeadsOut) {
    EndOfRun(5, 800);
    DataMgr& data = *DataMgr::Instance();
    // Taken before the continue, so that the final count shows how many mini-games were handed
    // out: a second scene change would make it more than one higher.
    const int handedOut = ScenesMgr::Instance()->m_nMiniGameCount;
    TapUi(*Find(kContinueButtonName));
    ASSERT_TRUE(Shown("AdFullScreen"));
    Seconds(5.2f);
    TapUi(*Find("AdClose"));
    // A single frame lands the next two taps right after the close, before the reward has had the
    // 0.2 s that the test above allows it.
    Frames(1);
    TapUi(*Find(kRestartButtonName));
    TapUi(*Find(kHomeButtonName));
    Seconds(kSceneChange);
    EXPECT_TRUE(InAMiniGame());
    EXPECT_EQ(data.m_nStage, 6) << "the continue, not a restart";
    EXPECT_EQ(data.m_nScore, 800);
    EXPECT_EQ(data.m_nHeart, 3);
    EXPECT_EQ(ScenesMgr::Instance()->m_nMiniGameCount, handedOut + 1) << "one scene change";
}

TEST_F(GameOverSceneTest, RestartAndHomeWaitForAnyChangeUnderWay) {
    EndOfRun(9, 300);
    DataMgr& data = *DataMgr::Instance();
    ScenesMgr& scenes = *ScenesMgr::Instance();
    // Set by hand to stand for a change under way. The wait below is as long as a whole change, so
    // one wrongly started by either tap would have left the scene by then.
    scenes.m_bSceneChanging = true;
    TapUi(*Find(kRestartButtonName));
    TapUi(*Find(kHomeButtonName));
    Seconds(kSceneChange);
    EXPECT_EQ(ActiveScene(), kGameOverSceneName);
    EXPECT_EQ(data.m_nStage, 9);

    scenes.m_bSceneChanging = false;
    TapUi(*Find(kRestartButtonName));
    EXPECT_TRUE(scenes.m_bSceneChanging);
    // The run is reset on the tap itself, before the fade has run, so these values are checked
    // without waiting.
    EXPECT_EQ(data.m_nStage, 1);
    EXPECT_EQ(data.m_nHeart, 3);
    EXPECT_EQ(data.m_nScore, 0);
    Seconds(kSceneChange);
    EXPECT_TRUE(InAMiniGame());

    EndOfRun(2, 0);
    TapUi(*Find(kHomeButtonName));
    Seconds(kSceneChange);
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(GameOverSceneTest, OnALossTheStagesCharacterFallsIntoThePot) {
    // Chosen before arriving, so that the scene is built with this character.
    DataMgr::Instance()->m_eCharacterName = DataMgr::CHARACTER_NUBBI;
    Arrive({.die = true});
    Frames(1);
    SceneObject* character = Find("Character_Nubbi");
    ASSERT_NE(character, nullptr);
    Transform& holder = Find("PlayerParent")->transform();
    EXPECT_EQ(character->transform().parent(), &holder);
    EXPECT_FLOAT_EQ(holder.localScale().x, 2);
    // The fall starts high above its end: from over 1400 down to -300, where it has come to rest
    // 2.5 s later.
    EXPECT_GT(holder.localPosition().y, 1400);
    EXPECT_TRUE(character->GetComponent<Animator>()->IsName("Die"));
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(holder.localPosition().y, -300);

    Arrive({.die = false});
    Frames(1);
    EXPECT_EQ(Find("PlayerParent")->transform().childCount(), 0) << "nobody falls on a clear";
}

TEST_F(GameOverSceneTest, TheMusicIsSilentUntilTheRunMovesOnAndEffectsEndOnArrival) {
    SoundMgr& sound = *SoundMgr::Instance();
    sound.BGMPlay("BGM0", 0.5f);
    sound.EffectPlay("Clear");
    Arrive({.die = true, .hearts = 3, .stage = 2});
    // Checked before a frame has run: the effects are cut by the arrival itself, while the music's
    // mute is checked one frame later.
    EXPECT_FALSE(sound.EffectisPlayer()) << "the mini-game's effects are cut";
    Frames(1);
    EXPECT_TRUE(sound.BGMAudio->mute());
    // Muted but still playing, so moving on has only to lift the mute and not to start the clip
    // again.
    EXPECT_TRUE(sound.BGMAudio->isPlaying());
    EXPECT_TRUE(Find("AudioFire")->GetComponent<AudioSource>()->isPlaying());
    Seconds(1.5f);
    EXPECT_TRUE(sound.EffectisPlayer()) << "the splash at 1.5 s";
    Seconds(kPanelAtAfterSplash - 1.5f + kMoveOn);
    EXPECT_FALSE(sound.BGMAudio->mute());
}

TEST_F(GameOverSceneTest, WithEffectsOffThePanelComesSoonerAndTheAmbienceIsOff) {
    // The flag reads the other way round from its name: true switches the effects off.
    SoundMgr::Instance()->m_bEffect = true;
    Arrive({.die = true, .hearts = 3, .stage = 2});
    Frames(1);
    EXPECT_FALSE(Find("AudioFire")->GetComponent<AudioSource>()->enabled());
    EXPECT_FALSE(Find("AudioWater")->GetComponent<AudioSource>()->enabled());
    Seconds(kPanelAt);
    EXPECT_TRUE(Shown("GameOver_Heart"));
    EXPECT_FALSE(SoundMgr::Instance()->EffectisPlayer());
}

TEST_F(GameOverSceneTest, TheFlamesBobAndTheSmokeRisesAndStartsOver) {
    Arrive({.die = false});
    Transform& flame = Find("Fire0")->transform();
    // Both heights are read before the first frame runs, so they are the places the scene was
    // built with.
    const float y = flame.localPosition().y;
    Transform& puff = Find("Smoke0")->transform();
    const float puffY = puff.localPosition().y;
    Frames(1);  // the scene's first frame starts the loops and takes their first step
    // One frame less, because the frame above already counted: the two together make 0.5 s, the
    // time the flame takes from y to -y. Another 0.5 s brings it back.
    Seconds(0.5f - kFrame);
    EXPECT_NEAR(flame.localPosition().y, -y, 0.5f);
    Seconds(0.5f);
    EXPECT_NEAR(flame.localPosition().y, y, 0.5f);
    // One second into a two-second rise of 150. An ease-out at half time gives 1 - 0.5 * 0.5 =
    // 0.75, so the puff is 112.5 up, while its alpha, which fades evenly, is at 0.5.
    EXPECT_NEAR(puff.localPosition().y, puffY + 150 * 0.75f, 10) << "half way up its rise (default ease)";
    EXPECT_NEAR(Alpha(puff.sceneObject()), 0.5f, 0.02f);
    // The last frames of the old fade may overlap the new one's first (the later writer wins).
    Seconds(1.0f + 4 * kFrame);
    EXPECT_NEAR(puff.localPosition().y, 0, 12) << "the next cycle has just left the spring";
    EXPECT_GT(Alpha(puff.sceneObject()), 0.9f);
    Seconds(1.0f);
    // Half way again, now measured from 0 and not from puffY, because later cycles start at the
    // spring.
    EXPECT_NEAR(puff.localPosition().y, 150 * 0.75f, 10);
}

}  // namespace
