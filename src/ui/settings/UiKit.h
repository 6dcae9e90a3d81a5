#pragma once
// The menu pieces the main menu, its store and the pause panel share, in the look of
// docs/art.md: dimming backdrops, cards with a title ribbon, buttons with a glyph or a
// label printed on the face, and white captions with the ink outline.
#include <functional>
#include <string>

#include "engine/Math.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace eng

namespace uikit {

// How much of the scene shows through behind an open panel.
inline constexpr float kBackdropAlpha = 0.62f;
inline constexpr int kTitleFontSize = 80;
inline constexpr int kCaptionOutline = 6;
// The menu's full-page card (the store, the practice grid, the records): between the top bar,
// whose coin count stays in view, and the banner space of a 1080 x 1920 screen, with its
// round close or back button on the top right corner.
inline constexpr eng::Vec2 kPageCardSize{960, 1500};
inline constexpr float kPageCardY = -35;
inline constexpr eng::Vec2 kPageButtonAt{430, 700};
inline constexpr float kPageButtonSize = 130;

// Stretches the object over its parent and gives it a dim image that catches every tap, so
// nothing behind an open panel can be pressed.
eng::Image* AddBackdrop(eng::SceneObject& panel);
// White text with the ink outline (on buttons, ribbons and art); it lets taps through.
eng::Text* CreateCaption(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                         eng::Vec2 anchoredPosition, eng::Vec2 size);
// Ink text on a cream card; it lets taps through.
eng::Text* CreateInkText(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                         eng::Vec2 anchoredPosition, eng::Vec2 size);
// A round button (UI/Button/<folder>) of the diameter with the glyph UI/Icon/<icon> on its face.
eng::Button* CreateIconButton(const std::string& name, eng::Transform& parent, const std::string& folder,
                              const std::string& icon, eng::Vec2 anchoredPosition, float diameter);
// A button with a caption on its face.
eng::Button* CreateLabelButton(const std::string& name, eng::Transform& parent, const std::string& folder,
                               const std::string& label, int fontSize, eng::Vec2 anchoredPosition, eng::Vec2 size);
// A card (UI/Panel/<sprite>) of the size.
eng::Image* CreateCard(const std::string& name, eng::Transform& parent, const std::string& sprite, eng::Vec2 size,
                       eng::Vec2 anchoredPosition);
// Puts a switch's knob on its side (right = on) and gives the knob and its track (the knob's
// parent) the look of that state, so the state never rests on colour alone.
void ShowSwitch(eng::Transform& knob, bool on);
// The title ribbon across the card's top edge (added where the card's child order wants it).
void AddTitleRibbon(eng::Image& card, const std::string& title);
// A short label on a pink pill (hidden until shown), for a word that answers a tap.
eng::SceneObject& CreateBadge(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                              eng::Vec2 anchoredPosition, eng::Vec2 size);
// Shows the object with a short pop (gentler with reduced motion), on real time.
void Pop(eng::Transform& shown);
// Runs `then` after `seconds` of real time, unless the owner's tweens are killed first (a
// Pop of it does) or the owner is gone.
void AfterRealTime(eng::Transform& owner, float seconds, std::function<void()> then);
// Pops the object up and hides it again after `seconds` of real time.
void ShowToast(eng::Transform& toast, float seconds);

}  // namespace uikit
