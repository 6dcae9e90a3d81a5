// The advertising manager over the local ad network: start-up, the banner, interstitials and
// the rewarded continue, driven through the ads' own buttons.
#include <algorithm>
#include <cctype>
#include <memory>

#include "core/run/DataMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/HouseAdScreen.h"
#include "online/OnlineTest.h"
#include "platform/BuildSettings.h"

using namespace eng;
using onlinetest::kAdsReadySeconds;

namespace {

// The countdown label opens at "Reward in 5 s", so this runs 0.2 s past its end. It has to elapse
// while the ad holds the time scale at 0, so the countdown does not depend on game time.
constexpr float kWatchSeconds = 5.2f;  // the rewarded countdown, with a margin

// "Rewarded ad paid <micros> USD."
bool IsPaidLine(const LogLine& line) {
    const std::string head = "Rewarded ad paid ", tail = " USD.";
    const std::string& t = line.text;
    // The length test comes first because head ends and tail begins with a space that a short line
    // can share: "Rewarded ad paid USD." has 21 characters, passes both affix tests, and 21 - 17 -
    // 5 would wrap round as an unsigned size. Using <= also turns away an empty amount, which
    // all_of would accept.
    if (t.size() <= head.size() + tail.size() || !t.starts_with(head) || !t.ends_with(tail)) return false;
    const std::string value = t.substr(head.size(), t.size() - head.size() - tail.size());
    // Digits alone pass, so an amount such as "12.5" or "-3" is refused. The parameter is unsigned
    // char because isdigit is undefined for negative char values.
    return std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Tests start the services, let kAdsReadySeconds pass for the ads to load, then act through ads()
// or by tapping named objects. Results are read back from the log, the objects on screen, the time
// scale and DataMgr. A test that skips the wait does so to catch the manager before its ads exist.
class AdsMgrTest : public onlinetest::OnlineTest {
protected:
    // A run that has just lost its last heart at stage 7.
    DataMgr& EndedRun() {
        // GameStart runs before the assignments, so the values below are the ones that stand
        // whatever it sets. m_bReward is false because a run whose continue is already used has it
        // true.
        ScenesMgr::Instance()->GameStart();
        DataMgr& data = *DataMgr::Instance();
        data.m_nStage = 7;
        data.m_nHeart = 0;
        data.m_nScore = 1234;
        data.m_bReward = false;
        return data;
    }
    int Lines(const std::string& text) const { return log().CountExact(text); }
};

TEST_F(AdsMgrTest, StartUpLogsTheAdaptersAndLoadsAllThreeAds) {
    Start();
    // Nothing is loaded in the same moment as Start: the banner object turns up later, which the
    // tests of early calls rely on.
    EXPECT_EQ(ads().m_banner, nullptr);
    Seconds(kAdsReadySeconds);
    EXPECT_EQ(Lines("HouseAdsAdapter:Ready"), 1);
    EXPECT_EQ(Lines("LocalMediationAdapter:Ready"), 1);
    EXPECT_NE(ads().m_banner, nullptr);
    EXPECT_NE(ads().m_InterstitialAd, nullptr);
    ASSERT_NE(ads().m_Reward, nullptr);
    EXPECT_EQ(ads().AdRewardID, build_settings::ADS_REWARDED_ID);
    // Matched by its beginning, leaving the rest of the response id open.
    EXPECT_TRUE(log().Contains("Rewarded ad loaded with response : ResponseId: local-"));
    EXPECT_FALSE(Shown("AdBanner")) << "the banner waits until the menu shows it";
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(AdsMgrTest, TheOverlaysAreBuiltWhenFirstShownNotAtStartUp) {
    Start();
    Seconds(kAdsReadySeconds);
    EXPECT_EQ(Find("AdsCanvas"), nullptr);
    EXPECT_EQ(Find("LeaderboardCanvas"), nullptr);
    // Showing the banner builds the ads canvas and must leave the leaderboard's canvas unbuilt, as
    // each overlay waits for its own first use.
    ads().BannerOnOff(true);
    EXPECT_NE(Find("AdsCanvas"), nullptr);
    EXPECT_TRUE(Shown("AdBanner"));
    EXPECT_EQ(Find("LeaderboardCanvas"), nullptr);
}

TEST_F(AdsMgrTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsAds) {
    Start();
    Seconds(kAdsReadySeconds);
    AdsMgr* first = AdsMgr::Instance();
    SceneObject* second = CreateObject("AdsMgr2");
    second->AddComponent<AdsMgr>();
    // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle and
    // could not be tested after the next frame.
    Ref<SceneObject> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef) << "the second manager destroys its own object";
    EXPECT_EQ(AdsMgr::Instance(), first);
    EXPECT_EQ(Lines("HouseAdsAdapter:Ready"), 1) << "the SDK is initialised once";
}

TEST_F(AdsMgrTest, BannerBeforeItExistsDoesNothingAndAfterwardsFollowsTheMenu) {
    Start();
    // A request made before the banner object exists is dropped, not remembered: m_bBanner stays
    // false and the strip is still hidden once the ad has loaded. Compare
    // ABannerShownWhileStillLoadingAppearsOnceLoaded, where the object exists and the request is
    // kept.
    ads().BannerOnOff(true);
    EXPECT_FALSE(ads().m_bBanner);
    Seconds(kAdsReadySeconds);
    EXPECT_FALSE(Shown("AdBanner"));

    ads().BannerOnOff(true);
    EXPECT_TRUE(ads().m_bBanner);
    EXPECT_TRUE(Shown("AdBanner"));
    ads().BannerOnOff(false);
    EXPECT_FALSE(ads().m_bBanner);
    EXPECT_FALSE(Shown("AdBanner"));
}

// The menu shows the banner again as it reloads after a change of language in the settings:
// the strip speaks the new language, not the one it was first built in.
TEST_F(AdsMgrTest, TheBannerFollowsTheLanguageAtOnce) {
    Start();
    Seconds(kAdsReadySeconds);
    ads().BannerOnOff(true);
    // The text object is looked up on each call, so the check holds even if the strip is rebuilt
    // between calls.
    const auto headline = [] { return Find("AdBannerText")->GetComponent<Text>()->text(); };
    ASSERT_EQ(headline(), Tr("ads.headline"));
    const std::string english = headline();
    Catalogue::Use("ko");
    ads().BannerOnOff(true);
    Frames(1);
    EXPECT_EQ(headline(), Tr("ads.headline"));
    // The equality above would also hold if the catalogue had never changed language, so the text
    // must differ from the English one too.
    EXPECT_NE(headline(), english);
    // The language is set through a static call, so it is put back here. No ASSERT stands between
    // the change and this line, so a failed expectation does not skip it.
    Catalogue::Use(Catalogue::kDefault);
}

TEST_F(AdsMgrTest, ABannerShownWhileStillLoadingAppearsOnceLoaded) {
    Start();
    // The wait must fall between two moments: long enough for m_banner to be created, short enough
    // that its ad has not arrived. A change to the loading delays has to keep 0.25 s inside that
    // gap.
    Seconds(0.25f);  // initialised: the banner exists, its ad not yet loaded
    ASSERT_NE(ads().m_banner, nullptr);
    ads().BannerOnOff(true);
    EXPECT_FALSE(Shown("AdBanner"));
    Seconds(1.0f);
    EXPECT_TRUE(Shown("AdBanner"));
}

// One way for loading to fail, with the error text both ad kinds should log. The name becomes the
// test's suffix, so it must be unique and made of letters and digits.
struct LoadFailureCase {
    const char* name;
    OnlineSettings settings;
    const char* errorText;
};

class AdsLoadFailureTest : public AdsMgrTest, public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(AdsLoadFailureTest, AFailedInterstitialIsLoggedOnceAndNeverRetriedAndTheGameGoesOn) {
    const LoadFailureCase& c = GetParam();
    Start(c.settings);
    // Six seconds leave room for a retry to show itself: the counts below would then exceed 1.
    Seconds(6);
    const std::string error = c.errorText;
    EXPECT_EQ(Lines("interstitial ad failed to load an ad with error : " + error), 1);
    EXPECT_EQ(Lines("Rewarded ad failed to load an ad with error : " + error), 1);
    EXPECT_EQ(ads().m_InterstitialAd, nullptr);
    EXPECT_EQ(ads().m_Reward, nullptr);

    // With no ad loaded, neither call may open the screen or touch the time scale, since there
    // would be no close button to start the game again.
    ads().ShowInterstitialAd();
    EXPECT_FALSE(Shown("AdFullScreen"));
    EXPECT_FALSE(ads().RewardShow(AdsMgr::REWARD_CONTINUE));
    EXPECT_FALSE(Shown("AdFullScreen"));
    EXPECT_EQ(Time::timeScale(), 1);
    // The refused RewardShow above has asked for a new rewarded ad, so its failure count goes from
    // 1 to 2. ShowInterstitialAd asked for nothing, so that count stays at 1.
    Seconds(kAdsReadySeconds);
    EXPECT_EQ(Lines("Rewarded ad failed to load an ad with error : " + error), 2) << "each press asks again";
    EXPECT_EQ(Lines("interstitial ad failed to load an ad with error : " + error), 1);
}

INSTANTIATE_TEST_SUITE_P(Failures, AdsLoadFailureTest,
                         ::testing::Values(LoadFailureCase{"NoFill", {0.0f, false, false}, "No fill."},
                                           LoadFailureCase{
                                               "Offline", {1.0f, true, false}, "Network error: no connection."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsMgrTest, OfflineAdaptersReportNotReady) {
    Start({1.0f, true, false});
    Seconds(0.5f);
    EXPECT_EQ(Lines("HouseAdsAdapter:Ready"), 1);
    // Being offline affects the adapters separately: the house adapter is still ready and only the
    // mediation one reports otherwise.
    EXPECT_EQ(Lines("LocalMediationAdapter:NotReady"), 1);
}

TEST_F(AdsMgrTest, AnInterstitialPausesTheGameUntilClosedThenTheNextOneLoads) {
    Start();
    Seconds(kAdsReadySeconds);
    const auto* first = ads().m_InterstitialAd.get();
    ads().ShowInterstitialAd();
    EXPECT_TRUE(Shown("AdFullScreen"));
    EXPECT_FALSE(Shown("AdCountdown")) << "an interstitial has no countdown";
    EXPECT_EQ(Time::timeScale(), 0);
    ads().ShowInterstitialAd();  // the same ad again: it cannot be shown twice
    EXPECT_EQ(log().Count(LogLevel::Error), 0);

    // A weak_ptr watches the picture without owning it, so the use_count of 1 expected later is
    // the resource cache's share alone. A shared_ptr here would raise the count and hide whether
    // the screen had let go.
    const std::weak_ptr<Sprite> art = Find("AdBackground")->GetComponent<Image>()->sprite();
    const Ref<SceneObject> headline = Find("AdHeadline");
    ASSERT_TRUE(headline);

    TapObject("AdClose");
    EXPECT_FALSE(Shown("AdFullScreen"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Lines("Interstitial ad full screen content closed."), 1);
    // This wait serves two checks: the closed screen gives up its pictures, and the next
    // interstitial loads without being asked for.
    Seconds(kAdsReadySeconds);
    EXPECT_EQ(art.use_count(), 1)
        << "the closed ad lets its full-screen pictures go: only the resource cache holds them";
    ASSERT_NE(ads().m_InterstitialAd, nullptr);
    EXPECT_NE(ads().m_InterstitialAd.get(), first);
    EXPECT_TRUE(ads().m_InterstitialAd->CanShowAd());
    ads().ShowInterstitialAd();
    EXPECT_TRUE(Shown("AdFullScreen")) << "shown again";
    EXPECT_TRUE(Shown("AdBackground"));
    EXPECT_EQ(Find("AdHeadline"), headline.get()) << "the ad kept, its texts rendered";

    TapObject("AdClose");
    // The screen's objects outlive a close so that the next ad can reuse them, and showing the
    // banner is what frees them. The headline Ref turns false shortly after.
    ads().BannerOnOff(true);  // the menu, between runs
    Seconds(0.1f);
    EXPECT_FALSE(headline) << "the menu lets the kept ad go";
}

TEST_F(AdsMgrTest, TheSceneChangeBehindAnInterstitialWaitsForThePlayerToCloseIt) {
    Start();
    Seconds(kAdsReadySeconds);
    ScenesMgr& scenes = *ScenesMgr::Instance();
    scenes.GameStart();
    ads().ShowInterstitialAd();
    // The change is requested while the time scale is 0, so three seconds pass without it
    // happening. After the close, two seconds are enough.
    scenes.MiniGameSceneChange();
    Seconds(3);
    EXPECT_EQ(ActiveScene(), "Boot") << "the game is paused under the ad";
    TapObject("AdClose");
    Seconds(2);
    // The expected name is worked out from m_nScene, so the test does not depend on which minigame
    // the run picked.
    EXPECT_EQ(ActiveScene(), ScenesMgr::MiniGameSceneName(DataMgr::Instance()->m_nScene));
}

TEST_F(AdsMgrTest, AFullScreenAdSwallowsTheTapsMeantForTheGameBeneath) {
    Start();
    Seconds(kAdsReadySeconds);
    int clicks = 0;
    Button* game =
        scenekit::CreateButton("GameButton", Find("Canvas")->transform(), "UI/Button/Medium_Green", {0, 0}, {420, 160});
    game->onClick.AddListener([&clicks] { ++clicks; });
    ads().ShowInterstitialAd();
    const Vec2 centre = scenekit::ScreenCenter(game->sceneObject());
    // Press and release are sent separately so that the pointer can be queried while the finger is
    // down.
    TouchDown(centre);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_EQ(EventSystem::Raycast(centre)->sceneObject().name(), "AdFullScreen");
    TouchUp(centre);
    EXPECT_EQ(clicks, 0);
    TapObject("AdClose");
    // The same button must answer here, which shows that the zero clicks above came from the ad
    // and not from a button that never worked.
    TapUi(game->sceneObject());
    EXPECT_EQ(clicks, 1) << "once the ad is closed the game takes taps again";
}

TEST_F(AdsMgrTest, ContinueWithoutALoadedAdShowsNothingAndLoadsOneForTheNextPress) {
    Start();
    // Pressed straight after Start, before an ad can have loaded. The call returns false but also
    // sends a request, which the wait below lets finish.
    EXPECT_FALSE(ads().RewardShow(AdsMgr::REWARD_CONTINUE));
    EXPECT_FALSE(Shown("AdFullScreen"));
    EXPECT_EQ(ads().AdRewardID, build_settings::ADS_REWARDED_ID) << "a rewarded ad was requested";
    Seconds(kAdsReadySeconds);
    ASSERT_NE(ads().m_Reward, nullptr);
    EXPECT_TRUE(ads().RewardShow(AdsMgr::REWARD_CONTINUE));
    EXPECT_TRUE(Shown("AdFullScreen"));
    EXPECT_TRUE(Shown("AdCountdown"));
}

TEST_F(AdsMgrTest, ARewardedAdClosedEarlyGrantsNothingAndTheNextPressLoadsAFreshOne) {
    Start();
    Seconds(kAdsReadySeconds);
    DataMgr& data = EndedRun();
    ASSERT_TRUE(ads().RewardShow(AdsMgr::REWARD_CONTINUE));
    EXPECT_EQ(Lines("Rewarded ad full screen content opened."), 1);
    EXPECT_EQ(Lines("Rewarded ad recorded an impression."), 1);
    // The amount is not fixed, so the line is matched by its shape instead of through Lines.
    EXPECT_EQ(std::count_if(log().lines().begin(), log().lines().end(), IsPaidLine), 1);
    Seconds(2);
    EXPECT_EQ(Time::timeScale(), 0);
    TapObject("AdClose");
    EXPECT_FALSE(Shown("AdFullScreen"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Lines("Rewarded Ad full screen content closed."), 1);
    // Far longer than the tenth of a second a grant takes after closing, so a late reward would
    // show up in the checks below.
    Seconds(kAdsReadySeconds);
    EXPECT_FALSE(log().Contains("Rewarded ad rewarded the user."));
    EXPECT_EQ(data.m_nHeart, 0);
    EXPECT_EQ(data.m_nStage, 7);
    EXPECT_FALSE(data.m_bReward);

    // Closing early does not fetch a replacement. This press finds the spent ad, drops it so that
    // m_Reward is null, and requests another, which the press after the wait can show.
    EXPECT_FALSE(ads().RewardShow(AdsMgr::REWARD_CONTINUE)) << "the used ad cannot be shown again";
    EXPECT_FALSE(Shown("AdFullScreen"));
    EXPECT_EQ(ads().m_Reward, nullptr);
    Seconds(kAdsReadySeconds);
    EXPECT_TRUE(ads().RewardShow(AdsMgr::REWARD_CONTINUE));
}

TEST_F(AdsMgrTest, ARewardedAdWatchedToTheEndContinuesTheRunATenthOfASecondAfterItCloses) {
    Start();
    Seconds(kAdsReadySeconds);
    DataMgr& data = EndedRun();
    ads().m_bReward = true;  // as if held while the ad ran: the grant clears it
    ASSERT_TRUE(ads().RewardShow(AdsMgr::REWARD_CONTINUE));
    EXPECT_EQ(Find("AdCountdownLabel")->GetComponent<Text>()->text(), "Reward in 5 s");
    Seconds(kWatchSeconds);
    EXPECT_EQ(Find("AdCountdownLabel")->GetComponent<Text>()->text(), "Reward earned!");
    EXPECT_EQ(data.m_nHeart, 0) << "nothing is granted while the ad is on screen";

    TapObject("AdClose");
    EXPECT_EQ(Lines("Rewarded ad rewarded the user. Type: Reward, amount: 1."), 1);
    // The two waits bracket the 0.1 s delay: at 0.05 s the hearts are still 0, and at 0.05 + 0.06
    // = 0.11 s they are 3. The stage moves from 7 to 8 while the score of 1234 is kept.
    Seconds(0.05f);
    EXPECT_EQ(data.m_nHeart, 0);
    Seconds(0.06f);
    EXPECT_EQ(data.m_nHeart, 3);
    EXPECT_EQ(data.m_nStage, 8);
    EXPECT_EQ(data.m_nScore, 1234);
    EXPECT_TRUE(data.m_bReward) << "the continue is used up for this run";
    EXPECT_FALSE(ads().m_bReward);
    EXPECT_EQ(ads().m_Reward, nullptr) << "the next rewarded ad is on its way";
    Seconds(kAdsReadySeconds);
    EXPECT_EQ(ActiveScene(), ScenesMgr::MiniGameSceneName(data.m_nScene));
    EXPECT_NE(ads().m_Reward, nullptr);
}

// Runs the whole watch with the reward kinds other than REWARD_CONTINUE, which must leave the run
// alone.
class AdsRewardWithoutGrantTest : public AdsMgrTest, public ::testing::WithParamInterface<AdsMgr::REWARD> {};

TEST_P(AdsRewardWithoutGrantTest, WatchedToTheEndItChangesNothingButRequestsTheNextAd) {
    Start();
    Seconds(kAdsReadySeconds);
    DataMgr& data = EndedRun();
    // Set beforehand so that the test can tell this path from the continue, which clears the flag.
    // Here it must still be true at the end.
    ads().m_bReward = true;
    ASSERT_TRUE(ads().RewardShow(GetParam()));
    Seconds(kWatchSeconds);
    TapObject("AdClose");
    // Twice the delay of the continue's grant, so a change to the run would already be visible.
    Seconds(0.2f);
    EXPECT_EQ(Lines("Rewarded ad rewarded the user. Type: Reward, amount: 1."), 1);
    EXPECT_EQ(data.m_nHeart, 0);
    EXPECT_EQ(data.m_nStage, 7);
    EXPECT_FALSE(data.m_bReward);
    EXPECT_TRUE(ads().m_bReward);
    EXPECT_EQ(ads().m_Reward, nullptr);
    Seconds(kAdsReadySeconds);
    EXPECT_NE(ads().m_Reward, nullptr);
    EXPECT_EQ(ActiveScene(), "Boot");
}

INSTANTIATE_TEST_SUITE_P(Rewards, AdsRewardWithoutGrantTest,
                         ::testing::Values(AdsMgr::REWARD_DEFAUIT, AdsMgr::REWARD_COIN));

TEST_F(AdsMgrTest, TappingTheAdItselfIsAClickThatLeadsToTheStore) {
    Start();
    Seconds(kAdsReadySeconds);
    ASSERT_TRUE(ads().RewardShow(AdsMgr::REWARD_CONTINUE));
    TapObject("AdPlay");
    EXPECT_EQ(Lines("Rewarded ad was clicked."), 1);
    EXPECT_FALSE(Shown("AdFullScreen")) << "the ad makes way for the store";
    // Reading the request also clears it, so the order of these two calls matters: the first takes
    // it and the second finds none.
    EXPECT_TRUE(HouseAdScreen::TakeStoreRequest()) << "the next menu opens on its store";
    EXPECT_FALSE(HouseAdScreen::TakeStoreRequest()) << "once";
}

TEST_F(AdsMgrTest, TheAdsStayOverSceneChanges) {
    Start();
    Seconds(kAdsReadySeconds);
    ads().BannerOnOff(true);
    // The banner is put up before the change and must survive it, while the interstitial is first
    // opened in the new scene. Together they show that the ads do not belong to a scene.
    ScenesMgr::Instance()->SceneChange("Main");
    Seconds(2);
    ASSERT_EQ(ActiveScene(), "Main");
    EXPECT_TRUE(Shown("AdBanner"));
    ads().ShowInterstitialAd();
    EXPECT_TRUE(Shown("AdFullScreen"));
}

}  // namespace
