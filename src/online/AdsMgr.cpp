/*
 * Owns the ad SDK for the one live manager and handles a banner, an interstitial and a rewarded
 * ad. Awake starts the SDK, and its completion callback makes the first request for all three. An
 * interstitial asks for its successor when it closes or fails to open; the rewarded ad is replaced
 * once a reward has been handled, or when a show finds none ready. A reward passes from RewardShow
 * through RewardEarned to the ShowRewardAd routine, which grants it after a delay.
 */
#include "online/AdsMgr.h"

#include <sstream>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "online/SdkFactory.h"
#include "online/SoleInstance.h"
#include "platform/BuildSettings.h"

namespace {
// A double as the log shows it: "1", "2.5".
std::string AmountText(double amount) {
    // The stream's default format drops trailing zeros and keeps six significant digits, so
    // 1234567 would show as 1.23457e+06.
    std::ostringstream out;
    out << amount;
    return out.str();
}

// A missing ad or a present error is a failed load: logged with the line and the error text.
bool LoadFailed(const platform::FullScreenAd* ad, const platform::AdError* error, const std::string& line) {
    if (error == nullptr && ad != nullptr) return false;
    eng::Log::Error(line + (error != nullptr ? error->ToString() : std::string()));
    return true;
}
}  // namespace

AdsMgr* AdsMgr::Instance() { return s_instance.get(); }

void AdsMgr::Awake() {
    // A manager that fails the claim stops here and creates no SDK of its own.
    if (!ClaimSoleInstance(s_instance, *this)) return;
    m_sdk = CreateAdsSdk();
    m_sdk->Initialize([this](const platform::AdapterStatusMap& statuses) { InitializationCompleted(statuses); });
}

void AdsMgr::OnDestroy() {
    ReleaseSoleInstance(s_instance, *this);
    // The SDK goes first: none of its callbacks may reach this manager any more.
    m_sdk.reset();
}

void AdsMgr::InitializationCompleted(const platform::AdapterStatusMap& statuses) {
    for (const auto& [className, status] : statuses) eng::Log::Info(className + ":" + status.ToString());
    RequestBannerAd();
    RequestInterstitialAd();
    RequestRewardAd();
}

void AdsMgr::RequestBannerAd() {
    m_banner =
        m_sdk->CreateBanner(build_settings::ADS_BANNER_ID, platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
    m_banner->LoadAd(platform::AdRequest{});
}

void AdsMgr::BannerOnOff(bool onOff) {
    // Until initialization has completed there is no banner, and the call then leaves m_bBanner
    // unchanged too.
    if (!m_banner) return;
    m_bBanner = onOff;
    if (onOff)
        m_banner->Show();
    else
        m_banner->Hide();
}

void AdsMgr::RequestInterstitialAd() {
    m_sdk->LoadInterstitial(build_settings::ADS_INTERSTITIAL_ID, platform::AdRequest{},
                            [this](std::shared_ptr<platform::InterstitialAd> ad, const platform::AdError* error) {
                                InterstitialLoaded(std::move(ad), error);
                            });
}

void AdsMgr::InterstitialLoaded(std::shared_ptr<platform::InterstitialAd> ad, const platform::AdError* error) {
    if (LoadFailed(ad.get(), error, "interstitial ad failed to load an ad with error : ")) return;
    m_InterstitialAd = std::move(ad);
    m_InterstitialAd->OnAdFullScreenContentClosed = [this] {
        // Requested on closing, so that the next ad can be ready by the following
        // ShowInterstitialAd.
        RequestInterstitialAd();
        eng::Log::Info("Interstitial ad full screen content closed.");
    };
    m_InterstitialAd->OnAdFullScreenContentFailed = [this](const platform::AdError& e) {
        eng::Log::Error("Interstitial ad failed to open full screen content with error : " + e.ToString());
        RequestInterstitialAd();
    };
}

void AdsMgr::ShowInterstitialAd() {
    // With no ad ready the call does nothing and the caller is not told.
    if (m_InterstitialAd && m_InterstitialAd->CanShowAd()) m_InterstitialAd->Show();
}

void AdsMgr::RequestRewardAd() {
    AdRewardID = build_settings::ADS_REWARDED_ID;
    // The old ad is destroyed before the new request, so m_Reward stays null until RewardLoaded
    // stores an ad, and RewardShow returns false in that time.
    if (m_Reward) {
        m_Reward->Destroy();
        m_Reward = nullptr;
    }
    m_sdk->LoadRewarded(AdRewardID, platform::AdRequest{},
                        [this](std::shared_ptr<platform::RewardedAd> ad, const platform::AdError* error) {
                            RewardLoaded(std::move(ad), error);
                        });
}

void AdsMgr::RewardLoaded(std::shared_ptr<platform::RewardedAd> ad, const platform::AdError* error) {
    if (LoadFailed(ad.get(), error, "Rewarded ad failed to load an ad with error : ")) return;
    eng::Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
    m_Reward = std::move(ad);
    m_Reward->OnAdFullScreenContentClosed = [] { eng::Log::Info("Rewarded Ad full screen content closed."); };
    m_Reward->OnAdFullScreenContentFailed = [](const platform::AdError& e) {
        eng::Log::Error("Rewarded ad failed to open full screen content with error : " + e.ToString());
    };
    m_Reward->OnAdPaid = [](const platform::AdValue& v) {
        eng::Log::Info("Rewarded ad paid " + std::to_string(v.value) + " " + v.currencyCode + ".");
    };
    m_Reward->OnAdImpressionRecorded = [] { eng::Log::Info("Rewarded ad recorded an impression."); };
    m_Reward->OnAdClicked = [] { eng::Log::Info("Rewarded ad was clicked."); };
    m_Reward->OnAdFullScreenContentOpened = [] { eng::Log::Info("Rewarded ad full screen content opened."); };
}

bool AdsMgr::RewardShow(REWARD _eRewardName) {
    // RewardEarned and ShowRewardAd read the kind of reward from this member, not from the ad, so
    // it must be set before the ad is shown.
    eRewardName = _eRewardName;
    if (!m_Reward || !m_Reward->CanShowAd()) {
        // This call fails but starts a load, so a later one can succeed.
        RequestRewardAd();
        return false;
    }
    // The true returned below means only that the ad was told to show; the reward itself arrives
    // later through RewardEarned.
    m_Reward->Show([this](const platform::Reward& reward) { RewardEarned(reward); });
    return true;
}

void AdsMgr::RewardEarned(const platform::Reward& reward) {
    eng::Log::Info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + AmountText(reward.amount) +
                   ".");
    // Only a continue has to hold the scene; for another kind the second test is not evaluated.
    // When the hold is refused, a fresh ad is still requested but the grant is skipped.
    if (eRewardName == REWARD_CONTINUE && !HoldSceneForContinue()) {
        RequestRewardAd();
        return;
    }
    StartRoutine(ShowRewardAd());
}

// From the reward on, the run leaves the end-of-run panel only through the continue: restart
// and home are shut (they wait for the change the continue starts). A reward earned after one
// of them was taken finds the run already leaving, and nothing is granted.
bool AdsMgr::HoldSceneForContinue() {
    ScenesMgr* scenes = ScenesMgr::Instance();
    if (scenes == nullptr || scenes->m_bSceneChanging || scenes->TransitionRunning()) return false;
    // Raised now rather than at the grant, because the grant waits kGrantDelaySeconds and another
    // scene change could start in between.
    scenes->m_bSceneChanging = true;
    return true;
}

eng::Routine AdsMgr::ShowRewardAd() {
    co_await eng::WaitRealSeconds{kGrantDelaySeconds};
    if (eRewardName == REWARD_CONTINUE) {
        if (DataMgr* data = DataMgr::Instance()) data->SetContinue();
        m_bReward = false;
    }
    // Runs for every kind of reward that gets here, since the ad just shown is spent;
    // RequestRewardAd destroys it before loading the next.
    RequestRewardAd();
}
