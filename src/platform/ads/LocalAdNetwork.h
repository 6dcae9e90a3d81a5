#pragma once
// Our own ad network, standing in for a mobile SDK on the desktop: loads take a moment of
// real time and are filled at a set rate (or all fail while offline); the ads are house ads
// for this game, shown through a HouseAdDisplay. While a full-screen ad is on screen the game
// is paused (time scale 0, restored when the ad closes), as a phone pauses an app under an ad.
// A rewarded ad pays only when its countdown ran out; its earned-reward callback is
// delivered when the ad closes, just before the closed event, as the app resumes.
#include <cstdint>
#include <memory>

#include "platform/ads/AdsSdk.h"
#include "platform/ads/HouseAdDisplay.h"

namespace platform {

struct LocalAdNetworkSettings {
    float fill = 1;            // share of loads that get an ad, 0..1
    bool offline = false;      // every load fails with a network error
    float initSeconds = 0.2f;  // until the initialisation callback
    float minLoadSeconds = 0.3f;
    float maxLoadSeconds = 1.0f;
    float bannerRetrySeconds = 30;  // a banner that got no ad asks again, as banners refresh
    int rewardedSeconds = 5;        // the countdown to watch for the reward
};

class LocalAdNetwork : public AdsSdk {
public:
    // Texts of the load failures.
    static constexpr const char* kNoFillText = "No fill.";
    static constexpr const char* kOfflineText = "Network error: no connection.";
    static constexpr const char* kAlreadyShowingText = "Another ad is already showing.";
    static constexpr const char* kAlreadyUsedText = "The ad was already shown.";
    // What a watched rewarded ad pays, as the ad unit is set up.
    static constexpr const char* kRewardType = "Reward";
    static constexpr double kRewardAmount = 1;

    LocalAdNetwork(LocalAdNetworkSettings settings, std::unique_ptr<HouseAdDisplay> display);
    ~LocalAdNetwork() override;

    void Initialize(std::function<void(const AdapterStatusMap&)> onComplete) override;
    std::shared_ptr<BannerView> CreateBanner(std::string_view unitId, AdSize size, AdPosition position) override;
    void LoadInterstitial(std::string_view unitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> onLoaded) override;
    void LoadRewarded(std::string_view unitId, const AdRequest& request, LoadCallback<RewardedAd> onLoaded) override;

    bool fullScreenShowing() const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace platform
