/*
 * Answers ad loads after a random delay and runs one full-screen ad at a time on the display. The
 * state lives in a Core that the network owns through a shared pointer; ads and banners hold it
 * weakly, so they turn inert once the network is gone. A load is decided when it is asked for and
 * delivered later from the Core's clock. Showing an ad goes through Core::Present, which pauses
 * the game and fires the opening events; a rewarded ad then ticks through CountDown, and the close
 * button ends in CloseShowing, which resumes the game before it pays out.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>
#include <optional>

#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/local/SdkClock.h"

namespace platform {
namespace {
constexpr int kNetworkErrorCode = 2;
constexpr int kNoFillCode = 3;
constexpr int kShowErrorCode = 4;
constexpr const char* kCurrency = "USD";
// What one impression earns, in micros of the currency.
constexpr int kMinPaidMicros = 800;
// In whole units of the currency, 800 micros are 0.0008 and 4000 micros are 0.004.
constexpr int kMaxPaidMicros = 4000;
constexpr const char* kHouseAdapter = "HouseAdsAdapter";
constexpr const char* kMediationAdapter = "LocalMediationAdapter";
constexpr float kCountdownStepSeconds = 1;
}  // namespace

std::string ResponseInfo::ToString() const { return "ResponseId: " + responseId + ", Adapter: " + adapterClassName; }

struct LocalAdNetwork::Core {
    LocalAdNetworkSettings settings;
    std::unique_ptr<HouseAdDisplay> display;
    SdkClock clock{"LocalAdNetwork"};
    eng::Rng rng{eng::Random::NextDefaultSeed()};
    int responses = 0;

    // The full-screen ad on screen, if any.
    std::shared_ptr<FullScreenAd> showing;
    // Set together with showing and cleared with it; empty for an interstitial.
    std::function<void(const Reward&)> onEarned;
    int secondsLeft = 0;
    bool watched = false;
    int showCount = 0;  // tells a countdown step of an earlier ad from the current one
    // The game's time scale from just before the ad opened, meaningful only while showing is set.
    float savedTimeScale = 1;

    // Spreads the draw over the configured range: with 0.3 and 1.0 seconds, a draw of 0.5 gives
    // 0.3 + 0.5 * 0.7 = 0.65 seconds.
    float LoadDelay() {
        const double t = rng.NextDouble();
        return static_cast<float>(settings.minLoadSeconds + t * (settings.maxLoadSeconds - settings.minLoadSeconds));
    }

    // The error of a load asked for now; nullopt when it gets an ad.
    std::optional<AdError> LoadFailure() {
        // Offline is tested first, so such a load makes no fill draw and reports the network error
        // whatever the fill. With a fill of 0.4, a draw of 0.39 gets an ad and a draw of 0.4 does
        // not.
        if (settings.offline) return AdError{kNetworkErrorCode, kOfflineText};
        if (rng.NextDouble() >= settings.fill) return AdError{kNoFillCode, kNoFillText};
        return std::nullopt;
    }

    ResponseInfo NextResponse() { return {"local-" + std::to_string(++responses), kHouseAdapter}; }

    // The outcome is fixed at the request, but the response id is taken at delivery, so failed
    // loads use up no number and ids follow the order in which ads arrive. The ad gets the weak
    // pointer, which keeps an ad held by the game from keeping the Core alive. onLoaded must not
    // be empty: it is called without a test.
    template <typename Local, typename Ad>
    void Load(LoadCallback<Ad> onLoaded, const std::shared_ptr<Core>& self) {
        std::optional<AdError> failure = LoadFailure();
        std::weak_ptr<Core> weak = self;
        clock.After(LoadDelay(), [this, weak, failure, onLoaded = std::move(onLoaded)] {
            if (failure) {
                // The error lives inside this closure, so a receiver that wants it after the
                // callback has to copy it.
                onLoaded(nullptr, &*failure);
                return;
            }
            onLoaded(std::make_shared<Local>(weak, NextResponse()), nullptr);
        });
    }

    bool Present(const std::shared_ptr<FullScreenAd>& ad, HouseAdDisplay::Format format,
                 std::function<void(const Reward&)> earned, const std::shared_ptr<Core>& self);
    void CountDown(int show);
    void CloseShowing();
};

namespace {

// The shared part of both full-screen formats: shown at most once, then used up.
template <typename Base>
class LocalFullScreenAd : public Base, public std::enable_shared_from_this<LocalFullScreenAd<Base>> {
public:
    LocalFullScreenAd(std::weak_ptr<LocalAdNetwork::Core> core, ResponseInfo info)
        : core_(std::move(core)), info_(std::move(info)) {}

    // Says nothing about other ads: it stays true while another one is on screen, and showing this
    // one then fails with the already-showing error.
    bool CanShowAd() const override { return !used_ && !core_.expired(); }
    ResponseInfo GetResponseInfo() const override { return info_; }
    // Marks the ad as used and no more; an ad on screen at that moment stays there until it is
    // closed.
    void Destroy() override { used_ = true; }

protected:
    void Present(HouseAdDisplay::Format format, std::function<void(const Reward&)> earned) {
        // The locked pointer holds the Core for the whole call, event handlers included.
        std::shared_ptr<LocalAdNetwork::Core> core = core_.lock();
        if (core == nullptr) return;
        if (used_) {
            if (this->OnAdFullScreenContentFailed)
                this->OnAdFullScreenContentFailed({kShowErrorCode, LocalAdNetwork::kAlreadyUsedText});
            return;
        }
        // Used up only when the Core accepted it. An ad refused because another was showing can be
        // shown again later.
        if (core->Present(this->shared_from_this(), format, std::move(earned), core)) used_ = true;
    }

private:
    std::weak_ptr<LocalAdNetwork::Core> core_;
    ResponseInfo info_;
    bool used_ = false;
};

class LocalInterstitial : public LocalFullScreenAd<InterstitialAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show() override { Present(HouseAdDisplay::Format::Interstitial, nullptr); }
};

class LocalRewarded : public LocalFullScreenAd<RewardedAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show(std::function<void(const Reward&)> onEarned) override {
        Present(HouseAdDisplay::Format::Rewarded, std::move(onEarned));
    }
};

// Shown while the player wants it and an ad is loaded; a load that got nothing asks again.
class LocalBanner : public BannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    explicit LocalBanner(std::weak_ptr<LocalAdNetwork::Core> core) : core_(std::move(core)) {}

    void LoadAd(const AdRequest& /*request*/) override {
        std::shared_ptr<LocalAdNetwork::Core> core = core_.lock();
        // One load at a time: calls made while a load is under way are dropped. The flag is
        // cleared in Loaded, before the retry wait begins.
        if (core == nullptr || loading_) return;
        loading_ = true;
        const bool filled = !core->LoadFailure().has_value();
        std::weak_ptr<LocalBanner> self = weak_from_this();
        // The timer holds the banner weakly, so a banner dropped by the game in the meantime is
        // simply not called.
        core->clock.After(core->LoadDelay(), [self, filled] {
            if (auto banner = self.lock()) banner->Loaded(filled);
        });
    }
    void Show() override {
        visible_ = true;
        Apply();
    }
    void Hide() override {
        visible_ = false;
        Apply();
    }

private:
    void Loaded(bool filled) {
        loading_ = false;
        std::shared_ptr<LocalAdNetwork::Core> core = core_.lock();
        if (core == nullptr) return;
        if (filled) {
            // Never cleared again, so a later load that gets nothing leaves a strip that is
            // already up in place.
            loaded_ = true;
            Apply();
            return;
        }
        // Each unfilled load books one more try, which draws anew, until one is filled or the
        // banner is gone.
        std::weak_ptr<LocalBanner> self = weak_from_this();
        core->clock.After(core->settings.bannerRetrySeconds, [self] {
            if (auto banner = self.lock()) banner->LoadAd(AdRequest{});
        });
    }
    void Apply() {
        // Both conditions are needed, so Show before the load is done is remembered and takes
        // effect when the ad arrives.
        if (auto core = core_.lock()) core->display->SetBannerVisible(visible_ && loaded_);
    }

    std::weak_ptr<LocalAdNetwork::Core> core_;
    bool loading_ = false;
    bool loaded_ = false;
    bool visible_ = false;
};

void Fire(const std::function<void()>& event) {
    if (event) event();
}

}  // namespace

bool LocalAdNetwork::Core::Present(const std::shared_ptr<FullScreenAd>& ad, HouseAdDisplay::Format format,
                                   std::function<void(const Reward&)> earned, const std::shared_ptr<Core>& self) {
    // Tested before any state changes, so a refused ad leaves the running one, its countdown and
    // the saved time scale untouched.
    if (showing != nullptr) {
        if (ad->OnAdFullScreenContentFailed) ad->OnAdFullScreenContentFailed({kShowErrorCode, kAlreadyShowingText});
        return false;
    }
    const bool rewarded = format == HouseAdDisplay::Format::Rewarded;
    // The state is complete before the display opens and before any event fires, so a handler that
    // runs early already finds this ad as the one showing.
    showing = ad;
    onEarned = std::move(earned);
    watched = false;
    secondsLeft = rewarded ? settings.rewardedSeconds : 0;
    const int show = ++showCount;
    savedTimeScale = eng::Time::timeScale();
    eng::Time::setTimeScale(0);

    // The Core owns the display and the display is given these handlers; a shared pointer in them
    // could close a cycle and keep the Core alive for good.
    std::weak_ptr<Core> weak = self;
    HouseAdDisplay::Handlers handlers;
    handlers.onClose = [weak] {
        if (auto core = weak.lock()) core->CloseShowing();
    };
    handlers.onClick = [weak] {
        if (auto core = weak.lock(); core && core->showing) Fire(core->showing->OnAdClicked);
    };
    display->Open(format, std::move(handlers));
    Fire(ad->OnAdFullScreenContentOpened);
    Fire(ad->OnAdImpressionRecorded);
    if (ad->OnAdPaid) ad->OnAdPaid({rng.Next(kMinPaidMicros, kMaxPaidMicros + 1), kCurrency});
    if (rewarded) {
        display->ShowCountdown(secondsLeft);
        clock.After(kCountdownStepSeconds, [this, show] { CountDown(show); });
    }
    return true;
}

// With rewardedSeconds at 5, Present shows 5 and the steps show 4, 3, 2, 1 and 0; the fifth step
// marks the ad as watched and books no other. A count that starts at 0 still needs one step before
// it counts as watched. If ad 1 is closed early and ad 2 opened, the step left over from ad 1
// carries show 1 against a showCount of 2 and stops here.
void LocalAdNetwork::Core::CountDown(int show) {
    if (showing == nullptr || show != showCount) return;
    secondsLeft = std::max(0, secondsLeft - 1);
    display->ShowCountdown(secondsLeft);
    if (secondsLeft == 0) {
        watched = true;
        return;
    }
    clock.After(kCountdownStepSeconds, [this, show] { CountDown(show); });
}

// The ad and its reward callback are moved into locals and the members cleared first, so a handler
// may show the next ad from within these callbacks, and a second close finds nothing to do. The
// time scale is restored before the callbacks for the same reason: an ad opened from one would
// otherwise save 0 as the game's scale.
void LocalAdNetwork::Core::CloseShowing() {
    if (showing == nullptr) return;
    std::shared_ptr<FullScreenAd> ad = std::move(showing);
    showing = nullptr;
    std::function<void(const Reward&)> earned = std::move(onEarned);
    onEarned = nullptr;
    display->Close();
    eng::Time::setTimeScale(savedTimeScale);
    if (watched && earned) earned(Reward{kRewardType, kRewardAmount});
    Fire(ad->OnAdFullScreenContentClosed);
}

LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings settings, std::unique_ptr<HouseAdDisplay> display)
    : core_(std::make_shared<Core>()) {
    // Brings a fill outside the range to its nearest end, such as 1.5 to 1.
    settings.fill = std::clamp(settings.fill, 0.0f, 1.0f);
    core_->settings = settings;
    core_->display = std::move(display);
}

LocalAdNetwork::~LocalAdNetwork() {
    // An ad still on screen goes without its events, and the game is not left paused.
    if (core_->showing != nullptr) {
        core_->display->Close();
        eng::Time::setTimeScale(core_->savedTimeScale);
    }
}

// The statuses are settled at the call and delivered after initSeconds. The house adapter reports
// ready even when offline, although loads fail then; the mediation adapter is the one that shows
// the missing connection.
void LocalAdNetwork::Initialize(std::function<void(const AdapterStatusMap&)> onComplete) {
    AdapterStatusMap statuses;
    statuses[kHouseAdapter] = {AdapterStatus::State::Ready, "House ads of this game."};
    statuses[kMediationAdapter] = core_->settings.offline
                                      ? AdapterStatus{AdapterStatus::State::NotReady, kOfflineText}
                                      : AdapterStatus{AdapterStatus::State::Ready, "Mediation ready."};
    core_->clock.After(core_->settings.initSeconds,
                       [statuses, onComplete = std::move(onComplete)] { onComplete(statuses); });
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(std::string_view /*unitId*/, AdSize /*size*/,
                                                         AdPosition /*position*/) {
    // Must be made as a shared pointer, since the banner's timers take weak pointers to itself. It
    // shows nothing until LoadAd has been called and filled.
    return std::make_shared<LocalBanner>(core_);
}

void LocalAdNetwork::LoadInterstitial(std::string_view /*unitId*/, const AdRequest& /*request*/,
                                      LoadCallback<InterstitialAd> onLoaded) {
    core_->Load<LocalInterstitial>(std::move(onLoaded), core_);
}

void LocalAdNetwork::LoadRewarded(std::string_view /*unitId*/, const AdRequest& /*request*/,
                                  LoadCallback<RewardedAd> onLoaded) {
    core_->Load<LocalRewarded>(std::move(onLoaded), core_);
}

bool LocalAdNetwork::fullScreenShowing() const { return core_->showing != nullptr; }

}  // namespace platform
