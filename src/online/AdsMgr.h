#pragma once
// The game's one advertising manager: initialises the ad SDK once, keeps a banner, an
// interstitial and a rewarded ad, and runs the rewarded continue. It lives for the whole
// process; a second manager destroys its own object. Every SDK failure is logged and
// otherwise ignored: the game never waits for an advertisement.
//
// Access: AdsMgr::Instance() returns the live manager, or null when the game runs without
// one (a test scene, a build without ads); callers check it. Nothing is logged for a missing
// manager: running without ads is a normal state.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "platform/ads/AdsSdk.h"

class AdsMgr : public eng::Component {
public:
    enum REWARD {
        REWARD_DEFAUIT = 0,
        REWARD_CONTINUE = 1,
        REWARD_COIN = 2,
    };

    static AdsMgr* Instance();

    std::shared_ptr<platform::BannerView> m_banner;
    std::shared_ptr<platform::InterstitialAd> m_InterstitialAd;
    std::shared_ptr<platform::RewardedAd> m_Reward;
    bool m_bBanner = false;
    // While true the end-of-run continue button does nothing; cleared after a granted continue.
    bool m_bReward = false;
    std::string AdRewardID;
    REWARD eRewardName = REWARD_DEFAUIT;

    // With a banner: records the wish and shows or hides it. Without one: nothing.
    void BannerOnOff(bool onOff);
    // Shows the interstitial when one is loaded and can be shown; otherwise nothing.
    void ShowInterstitialAd();
    // Shows the rewarded ad for the reward; false (and a new ad requested) when none is ready.
    bool RewardShow(REWARD _eRewardName);

    // Seconds of real time between the earned-reward callback and the grant.
    static constexpr float kGrantDelaySeconds = 0.1f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitializationCompleted(const platform::AdapterStatusMap& statuses);
    void RequestBannerAd();
    void RequestInterstitialAd();
    void InterstitialLoaded(std::shared_ptr<platform::InterstitialAd> ad, const platform::AdError* error);
    void RequestRewardAd();
    void RewardLoaded(std::shared_ptr<platform::RewardedAd> ad, const platform::AdError* error);
    void RewardEarned(const platform::Reward& reward);
    eng::Routine ShowRewardAd();
    bool HoldSceneForContinue();

    std::unique_ptr<platform::AdsSdk> m_sdk;
    static inline eng::Ref<AdsMgr> s_instance;
};
