#pragma once
// The operations the game uses from a mobile advertising SDK: initialisation with adapter
// statuses, ad requests, one banner, and interstitial and rewarded full-screen ads with their
// events. Every callback and event is delivered on the engine's main thread, from a frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct AdError {
    int code = 0;
    std::string message;
    // The text the log lines show.
    const std::string& ToString() const { return message; }
};

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State state = State::NotReady;
    std::string description;
    std::string ToString() const { return state == State::Ready ? "Ready" : "NotReady"; }
};
// Adapter class name → its status.
using AdapterStatusMap = std::map<std::string, AdapterStatus>;

// The network's answer behind a loaded ad.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    std::string ToString() const;
};

// Estimated earnings of one impression, in micros of the currency.
struct AdValue {
    int64_t value = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// A request with no options; a new one is built for every load.
struct AdRequest {};

enum class AdSize { SmartBanner };  // full screen width, height from the screen
enum class AdPosition { Bottom };

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Events of an interstitial or rewarded ad; each may be left empty.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;

    // False once the ad was shown (an ad is shown once) or destroyed.
    virtual bool CanShowAd() const = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // onEarned runs once, only when the player watched the ad to its end.
    virtual void Show(std::function<void(const Reward&)> onEarned) = 0;
};

class AdsSdk {
public:
    // A load reports either an ad or an error (never both).
    template <typename Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, const AdError* error)>;

    virtual ~AdsSdk() = default;
    virtual void Initialize(std::function<void(const AdapterStatusMap&)> onComplete) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(std::string_view unitId, AdSize size, AdPosition position) = 0;
    virtual void LoadInterstitial(std::string_view unitId, const AdRequest& request,
                                  LoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void LoadRewarded(std::string_view unitId, const AdRequest& request, LoadCallback<RewardedAd> onLoaded) = 0;
};

}  // namespace platform
