/*
 * Shows the boards it is given on an overlay panel that is built once and then reused. Show builds
 * the canvas when there is none or when the text look has changed, adds rows until each board has
 * one, fills them in and activates the screen last. The close button only deactivates the screen,
 * so the next Show finds the same objects.
 */
#include "online/LeaderboardScreen.h"

#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"

namespace {
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kRowColour = 0xF6E2BF;  // between the panel's inner field and its edge
constexpr eng::Color kBackdrop = eng::Color::Hex(scenekit::kFadeColour, 0.75f);
constexpr eng::Vec2 kPanelSize{880, 980};
constexpr eng::Vec2 kHeaderAt{0, 470};
constexpr eng::Vec2 kHeaderSize{720, 150};
constexpr eng::Vec2 kPlayerAt{0, 250};
constexpr eng::Vec2 kPlayerSize{760, 70};
constexpr float kFirstRowY = 40;
constexpr float kRowStep = 250;
constexpr eng::Vec2 kRowSize{760, 190};
// Offsets from the row's centre. The title's box runs from x -360 to 60 and the best's from 60 to
// 360, so they meet without overlapping and leave 20 units at each end of the 760-unit row.
// Widening one means narrowing or moving the other.
constexpr eng::Vec2 kTitleAt{-150, 0};
constexpr eng::Vec2 kTitleSize{420, 120};
constexpr eng::Vec2 kBestAt{210, 0};
constexpr eng::Vec2 kBestSize{300, 140};
constexpr int kBestFont = 84;
// A best stays one line: of ten figures (the largest score there can be) it shrinks to this to
// keep to its box.
constexpr int kLeastBestFont = 40;
constexpr eng::Vec2 kCloseFromCorner{80, 150};  // below the ribbon's tail
}  // namespace

// Makes everything except the rows, which Show adds once it knows how many boards there are. The
// layer starts inactive, so nothing appears until Show activates it.
void LeaderboardScreen::Build() {
    canvas_ = std::make_unique<OverlayCanvas>("LeaderboardCanvas", OverlayCanvas::kLeaderboardSortingOrder);
    builtLook_ = scenekit::TextLook();
    eng::SceneObject& layer = OverlayCanvas::CreateBlockingLayer(kScreenName, canvas_->root(), kBackdrop);
    screen_ = &layer;
    eng::Image* panel =
        scenekit::CreateImage("LeaderboardPanel", layer.transform(), "UI/Panel/Medium", {0, 0}, kPanelSize);
    panel_ = &panel->sceneObject();
    eng::Transform& p = panel->transform();

    scenekit::CreateImage("LeaderboardHeader", p, "UI/Panel/Header", kHeaderAt, kHeaderSize)->SetRaycastTarget(false);
    eng::Text* title =
        scenekit::CreatePanelText("LeaderboardTitle", p, Tr("leaderboard.title"), 72, kHeaderAt, kHeaderSize);
    title->SetColor(eng::Color::Hex(kWhite));
    title->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);
    eng::Text* player = scenekit::CreatePanelText("LeaderboardPlayer", p, "", 44, kPlayerAt, kPlayerSize);
    player->SetFontStyle(eng::FontStyle::Medium);
    player_ = player;

    eng::Button* close = OverlayCanvas::CreateCloseButton(kCloseName, p, kCloseFromCorner);
    close->onClick.AddListener([this] {
        if (eng::SceneObject* screen = screen_.get()) screen->SetActive(false);
    });
}

LeaderboardScreen::Row LeaderboardScreen::CreateRow(size_t index, eng::Transform& panel) const {
    // Rows run downwards: index 0 is at y 40 and index 1 at -210, with 60 units between them as
    // each is 190 high.
    const eng::Vec2 at{0, kFirstRowY - kRowStep * static_cast<float>(index)};
    eng::Image* row = scenekit::CreateImage(kRowName + std::to_string(index), panel, "", at, kRowSize);
    row->SetColor(eng::Color::Hex(kRowColour));
    eng::Transform& r = row->transform();
    eng::Text* title = scenekit::CreatePanelText("Title", r, "", 52, kTitleAt, kTitleSize, eng::TextAnchor::MiddleLeft);
    eng::Text* best =
        scenekit::CreatePanelText("Best", r, "", kBestFont, kBestAt, kBestSize, eng::TextAnchor::MiddleRight);
    best->SetSingleLine(true);
    best->SetShrinkToFit(kLeastBestFont);
    return {&row->sceneObject(), title, best};
}

void LeaderboardScreen::Show(const std::string& playerName, const std::vector<platform::LeaderboardEntry>& boards) {
    eng::Engine::BuildScope scope;
    // The title is translated and laid out at build time, so another look needs a new canvas. The
    // rows must be cleared with it: they refer to children of the old panel, and if they stayed in
    // the list the loop below would create no new ones.
    if (canvas_ && builtLook_ != scenekit::TextLook()) {
        rows_.clear();
        canvas_.reset();
    }
    if (!canvas_) Build();
    eng::SceneObject* screen = screen_.get();
    eng::SceneObject* panel = panel_.get();
    if (screen == nullptr || panel == nullptr) return;
    if (eng::Text* player = player_.get()) player->SetText(Tr("leaderboard.signed_in", {playerName}));
    while (rows_.size() < boards.size()) rows_.push_back(CreateRow(rows_.size(), panel->transform()));
    // Goes over the rows, not the boards, so that rows left from a longer list are hidden: with
    // two rows built and one board given, row 1 is switched off and kept.
    for (size_t i = 0; i < rows_.size(); ++i) {
        const bool used = i < boards.size();
        if (eng::SceneObject* row = rows_[i].object.get()) row->SetActive(used);
        if (!used) continue;
        const platform::LeaderboardEntry& board = boards[i];
        if (eng::Text* title = rows_[i].title.get()) title->SetText(Tr(board.title));
        // A recorded best of 0 is shown as 0; the dash is only for a board without a score.
        if (eng::Text* best = rows_[i].best.get())
            best->SetText(board.hasScore ? std::to_string(board.best) : kNoScoreText);
    }
    screen->SetActive(true);
}
