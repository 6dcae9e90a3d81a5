#pragma once
// What the local ad network draws its ads with: one full-screen ad at a time over the whole
// game (an interstitial, or a rewarded ad with its countdown) and the banner strip. The
// display reports the player's taps; the network decides what they mean.
#include <functional>

namespace platform {

class HouseAdDisplay {
public:
    enum class Format { Interstitial, Rewarded };
    struct Handlers {
        std::function<void()> onClose;  // the close button
        std::function<void()> onClick;  // the ad itself
    };

    virtual ~HouseAdDisplay() = default;
    virtual void Open(Format format, Handlers handlers) = 0;
    // Rewarded ads: the seconds still to watch; 0 once the reward is earned.
    virtual void ShowCountdown(int secondsLeft) = 0;
    virtual void Close() = 0;
    virtual void SetBannerVisible(bool visible) = 0;
};

}  // namespace platform
