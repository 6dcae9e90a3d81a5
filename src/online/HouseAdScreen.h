#pragma once
// The local ad network's ads as the player sees them, on a top-most canvas over the whole
// game: a full-screen house ad for this game (its logo, a few of its mini-games, "More
// mini-games inside!") with a close button, a countdown line on rewarded ads, and a small banner strip
// along the bottom edge.
//
// Objects (for the autoplayer and tests): "AdFullScreen" (active while a full-screen ad is on
// screen), its close button "AdClose", the call to action "AdPlay", the countdown text
// "AdCountdown" (rewarded ads only) with its text "AdCountdownLabel", and the banner "AdBanner".
// The canvas is made when first needed. The full-screen ad is built at its first showing and
// kept hidden when closed, for it comes back every fifth stage of a run; it is let go when the
// menu shows its banner (between runs). The banner is built when shown and let go when hidden.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "online/OverlayCanvas.h"
#include "platform/ads/HouseAdDisplay.h"

namespace eng {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace eng

class HouseAdScreen : public platform::HouseAdDisplay {
public:
    static constexpr float kBannerHeight = 140;  // the menu keeps the bottom 150 units free
    static constexpr const char* kFullScreenName = "AdFullScreen";
    static constexpr const char* kCloseName = "AdClose";
    static constexpr const char* kPlayName = "AdPlay";
    static constexpr const char* kCountdownName = "AdCountdown";
    static constexpr const char* kCountdownLabelName = "AdCountdownLabel";
    // The countdown's last text, by catalogue key: the autoplayer waits for it.
    static constexpr const char* kRewardEarnedKey = "ads.reward_earned";
    static constexpr const char* kBannerName = "AdBanner";

    void Open(Format format, Handlers handlers) override;
    void ShowCountdown(int secondsLeft) override;
    void Close() override;
    void SetBannerVisible(bool visible) override;

    // The call to action leads to the store, where the ad's mini-games are: it closes the ad
    // (as its close button does) and the main menu opens on its store the next time it loads,
    // so a run under way is never cut short. True once per press.
    static bool TakeStoreRequest() { return std::exchange(storeRequested_, false); }

private:
    eng::Transform& CanvasRoot();
    void BuildFullScreen();
    void BuildBanner();
    void LetGoFullScreen();
    void Run(const std::function<void()>& handler) const;
    void ShowNextGames();
    static void Discard(eng::Ref<eng::SceneObject>& shown);

    std::unique_ptr<OverlayCanvas> canvas_;
    eng::Ref<eng::SceneObject> fullScreen_;
    eng::Ref<eng::SceneObject> banner_;
    eng::Ref<eng::SceneObject> countdownPill_;
    eng::Ref<eng::Text> countdown_;
    std::vector<eng::Ref<eng::Image>> thumbs_;
    struct LargeArt {
        eng::Ref<eng::Image> image;
        const char* path;
    };
    std::vector<LargeArt> largeArt_;  // fetched at each showing, let go at each closing
    // The language and text size each was built in: a change in the settings builds it again.
    std::string fullScreenLook_;
    std::string bannerLook_;
    int firstGame_ = 0;
    Handlers handlers_;
    static inline bool storeRequested_ = false;
};
