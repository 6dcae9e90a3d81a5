#include "online/HouseAdScreen.h"

#include <string>

#include "core/MiniGameTable.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"

namespace {
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kGold = 0xFFC531;
constexpr unsigned kPanelCard = 0xFFF7E8;
constexpr unsigned kPanelEdge = 0xF0D9B5;
constexpr float kOutline = 6;

// The full-screen ad, in canvas units from the centre (the art's 1080 × 1920 safe area).
constexpr eng::Vec2 kLogoAt{0, 500};
constexpr eng::Vec2 kLogoSize{980, 640};
constexpr eng::Vec2 kBackgroundSize{1080, 2340};
// Two rows of the store's mini-game thumbnails; each showing starts further along the list.
constexpr int kThumbColumns = 5;
constexpr int kThumbRows = 2;
constexpr float kThumbTopY = 60;
// Leaves 25 units between thumbnails 170 wide; a row of five spans 4 * 195 + 170 = 950 units,
// inside the art's 1080.
constexpr float kThumbSpacing = 195;
constexpr eng::Vec2 kThumbSize{170, 170};
constexpr eng::Vec2 kHeadlineAt{0, -300};
constexpr eng::Vec2 kTaglineAt{0, -400};
constexpr eng::Vec2 kPlayAt{0, -590};
constexpr eng::Vec2 kPlaySize{420, 160};
constexpr eng::Vec2 kCloseFromCorner{100, 100};
constexpr eng::Vec2 kBadgeFromCorner{100, 100};
constexpr eng::Vec2 kBadgeSize{120, 70};
// The countdown pill, on the top row between the badge and the close button.
constexpr float kCountdownFromTop = 100;
constexpr eng::Vec2 kCountdownSize{560, 100};
constexpr float kCountdownPillAlpha = 0.85f;
constexpr eng::Color kBackdrop = eng::Color::Hex(scenekit::kFadeColour);

// The banner strip's contents, from its centre.
constexpr eng::Vec2 kBannerLogoAt{-400, 0};
constexpr eng::Vec2 kBannerLogoSize{180, 118};
constexpr eng::Vec2 kBannerTextAt{60, 0};
constexpr eng::Vec2 kBannerTextSize{700, 100};
constexpr float kBannerEdge = 6;

eng::Text* WhiteLabel(const std::string& name, eng::Transform& parent, const std::string& text, int size, eng::Vec2 at,
                      eng::Vec2 box) {
    eng::Text* label = scenekit::CreatePanelText(name, parent, text, size, at, box);
    label->SetColor(eng::Color::Hex(kWhite));
    label->SetOutline(eng::Color::Hex(scenekit::kInkColour), kOutline);
    label->SetRaycastTarget(false);
    return label;
}

constexpr const char* kBackgroundArt = "UI/Main/Background";
constexpr const char* kLogoArt = "UI/Logo/Logo";

std::string CountdownText(int secondsLeft) {
    // Zero and anything below give the earned text; 5 gives the waiting text with "5" filled in.
    if (secondsLeft <= 0) return Tr(HouseAdScreen::kRewardEarnedKey);
    return Tr("ads.reward_in", {std::to_string(secondsLeft)});
}
}  // namespace

// Gone from the screen and from look-ups at once; the objects themselves at the frame's end.
void HouseAdScreen::Discard(eng::Ref<eng::SceneObject>& shown) {
    // The object may already be gone. The reference is emptied either way, so the next showing
    // builds afresh.
    if (eng::SceneObject* object = shown.get()) {
        object->SetActive(false);
        eng::Destroy(object);
    }
    shown = {};
}

eng::Transform& HouseAdScreen::CanvasRoot() {
    if (!canvas_) canvas_ = std::make_unique<OverlayCanvas>("AdsCanvas", OverlayCanvas::kAdsSortingOrder);
    return canvas_->root();
}

void HouseAdScreen::BuildFullScreen() {
    eng::Engine::BuildScope scope;
    eng::SceneObject& layer = OverlayCanvas::CreateBlockingLayer(kFullScreenName, CanvasRoot(), kBackdrop);
    fullScreen_ = &layer;
    eng::Transform& t = layer.transform();

    eng::Image* background = scenekit::CreateImage("AdBackground", t, kBackgroundArt, {0, 0}, kBackgroundSize);
    eng::Image* logo = scenekit::CreateImage("AdLogo", t, kLogoArt, kLogoAt, kLogoSize);
    for (eng::Image* image : {background, logo}) image->SetRaycastTarget(false);
    largeArt_ = {{background, kBackgroundArt}, {logo, kLogoArt}};
    for (int i = 0; i < kThumbColumns * kThumbRows; ++i) {
        const eng::Vec2 at{(static_cast<float>(i % kThumbColumns) - (kThumbColumns - 1) / 2.0f) * kThumbSpacing,
                           kThumbTopY - static_cast<float>(i / kThumbColumns) * kThumbSpacing};
        eng::Image* thumb = scenekit::CreateImage("AdGame" + std::to_string(i), t, "", at, kThumbSize);
        thumb->SetRaycastTarget(false);
        thumbs_.push_back(thumb);
    }
    WhiteLabel("AdHeadline", t, Tr("ads.headline"), 84, kHeadlineAt, {1000, 120});
    WhiteLabel("AdTagline", t, Tr("ads.tagline"), 48, kTaglineAt, {1000, 80})->SetFontStyle(eng::FontStyle::Medium);

    eng::Button* play = scenekit::CreateButton(kPlayName, t, "UI/Button/Medium_Green", kPlayAt, kPlaySize);
    WhiteLabel("AdPlayLabel", play->transform(), Tr("ads.play"), 56, {0, 7}, kPlaySize);
    play->onClick.AddListener([this] {
        Run(handlers_.onClick);
        storeRequested_ = true;
        Run(handlers_.onClose);
    });

    eng::Image* badge = scenekit::CreateImage("AdBadge", t, "", {0, 0}, kBadgeSize);
    badge->SetColor(eng::Color::Hex(kGold));
    badge->SetRaycastTarget(false);
    eng::RectTransform& badgeRect = badge->rectTransform();
    badgeRect.SetAnchors({0, 1}, {0, 1});
    badgeRect.SetAnchoredPosition({kBadgeFromCorner.x, -kBadgeFromCorner.y});
    scenekit::CreatePanelText("AdBadgeLabel", badge->transform(), Tr("ads.badge"), 44, {0, 0}, kBadgeSize)
        ->SetRaycastTarget(false);

    eng::Image* pill = scenekit::CreateImage(kCountdownName, t, "", {0, 0}, kCountdownSize);
    pill->SetColor(eng::Color::Hex(scenekit::kInkColour, kCountdownPillAlpha));
    pill->SetRaycastTarget(false);
    pill->rectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    pill->rectTransform().SetAnchoredPosition({0, -kCountdownFromTop});
    countdownPill_ = &pill->sceneObject();
    countdown_ = WhiteLabel(kCountdownLabelName, pill->transform(), "", 52, {0, 0}, kCountdownSize);

    eng::Button* close = OverlayCanvas::CreateCloseButton(kCloseName, t, kCloseFromCorner);
    close->onClick.AddListener([this] { Run(handlers_.onClose); });
}

void HouseAdScreen::BuildBanner() {
    eng::Engine::BuildScope scope;
    eng::Image* edge = scenekit::CreateImage(kBannerName, CanvasRoot(), "", {0, 0}, {0, kBannerHeight});
    edge->SetColor(eng::Color::Hex(kPanelEdge));
    eng::RectTransform& rect = edge->rectTransform();
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, kBannerHeight});
    rect.SetAnchoredPosition({0, 0});
    banner_ = &edge->sceneObject();

    eng::Image* card = scenekit::CreateImage("AdBannerCard", edge->transform(), "", {0, 0}, {0, 0});
    scenekit::Stretch(card->rectTransform());
    card->rectTransform().SetSizeDelta({0, -kBannerEdge});
    card->rectTransform().SetAnchoredPosition({0, -kBannerEdge / 2});
    card->SetColor(eng::Color::Hex(kPanelCard));
    card->SetRaycastTarget(false);
    scenekit::CreateImage("AdBannerLogo", card->transform(), "UI/Logo/Logo", kBannerLogoAt, kBannerLogoSize)
        ->SetRaycastTarget(false);
    scenekit::CreatePanelText("AdBannerText", card->transform(), Tr("ads.headline"), 52, kBannerTextAt, kBannerTextSize)
        ->SetRaycastTarget(false);
    edge->sceneObject().SetActive(false);
}

void HouseAdScreen::Run(const std::function<void()>& handler) const {
    // The handler may close the ad, which replaces handlers_: call a copy.
    std::function<void()> call = handler;
    // A handler that was left unset is skipped.
    if (call) call();
}

void HouseAdScreen::ShowNextGames() {
    for (size_t i = 0; i < thumbs_.size(); ++i) {
        const int game = (firstGame_ + static_cast<int>(i)) % kMiniGameCount;
        if (eng::Image* thumb = thumbs_[i].get()) {
            thumb->SetSprite(eng::Resources::Load<eng::Sprite>(
                "UI/Store/" + std::string(kMiniGames[static_cast<size_t>(game)].scene)));
        }
    }
    firstGame_ = (firstGame_ + kThumbColumns) % kMiniGameCount;
}

void HouseAdScreen::LetGoFullScreen() {
    Discard(fullScreen_);
    countdownPill_ = {};
    countdown_ = {};
    thumbs_.clear();
    largeArt_.clear();
}

void HouseAdScreen::Open(Format format, Handlers handlers) {
    if (fullScreen_ && fullScreenLook_ != scenekit::TextLook()) LetGoFullScreen();
    if (!fullScreen_) {
        BuildFullScreen();
        fullScreenLook_ = scenekit::TextLook();
    }
    for (LargeArt& art : largeArt_) {
        if (eng::Image* image = art.image.get(); image != nullptr && !image->sprite())
            image->SetSprite(scenekit::Art(art.path));
    }
    handlers_ = std::move(handlers);
    ShowNextGames();
    if (eng::SceneObject* pill = countdownPill_.get()) pill->SetActive(format == Format::Rewarded);
    if (eng::SceneObject* layer = fullScreen_.get()) layer->SetActive(true);
}

void HouseAdScreen::ShowCountdown(int secondsLeft) {
    // After Close the reference is empty, so a late count is ignored.
    if (eng::Text* countdown = countdown_.get()) countdown->SetText(CountdownText(secondsLeft));
}

// A closed ad is hidden and kept, its art decoded and its texts rendered: it comes back after
// every fifth stage, and building it again each time decoded its art and rendered its long
// sentences in the frame it opened in (4-8 ms). It is let go when the menu shows (below).
void HouseAdScreen::Close() {
    handlers_ = {};
    if (eng::SceneObject* layer = fullScreen_.get()) layer->SetActive(false);
    // Its two full-screen pictures (5 MiB decoded) are not kept: held through the stages they
    // would lift the run's peak memory over 40 MiB, and fetching them again costs about 1 ms.
    for (LargeArt& art : largeArt_) {
        if (eng::Image* image = art.image.get()) image->SetSprite(nullptr);
    }
}

// The banner, shown on the menu only, is let go when hidden. The menu is between runs: a
// kept full-screen ad, which only a run brings back, is let go when it shows the banner.
void HouseAdScreen::SetBannerVisible(bool visible) {
    if (!visible) {
        Discard(banner_);
        return;
    }
    if (eng::SceneObject* layer = fullScreen_.get(); layer != nullptr && !layer->activeSelf()) LetGoFullScreen();
    // The menu shows it again as it reloads in a language or text size just chosen.
    if (banner_ && bannerLook_ != scenekit::TextLook()) Discard(banner_);
    if (!banner_) {
        BuildBanner();
        bannerLook_ = scenekit::TextLook();
    }
    if (eng::SceneObject* banner = banner_.get()) banner->SetActive(true);
}
