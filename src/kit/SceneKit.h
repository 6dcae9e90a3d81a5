#pragma once
// The pieces every scene builder uses: the main camera, the UI canvas with the display
// set-up, the "Fade" overlay that scene changes animate, UI images and texts, and the stage
// timer bar. Builders place them; the look follows docs/art.md.
#include <memory>
#include <string>
#include <string_view>

#include "core/run/Canvas.h"
#include "engine/Math.h"
#include "engine/ui/TextAnchor.h"

namespace eng {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
class Button;
class Sprite;
class SpriteRenderer;
}  // namespace eng

class Timer;

namespace scenekit {

// The style guide's colours used by more than one scene.
inline constexpr unsigned kInkColour = 0x3B2C4F;    // outlines and dark text
inline constexpr unsigned kFadeColour = 0x2A1F3D;   // the scene-change overlay
inline constexpr unsigned kCreamColour = 0xFFF6E5;  // light text on dark art

inline constexpr float kTopBarDepth = Canvas::kTopBarDepth;

// The baked sprite at an art path ("Game/Game4/Grape"); every builder loads its art this way.
std::shared_ptr<eng::Sprite> Art(const std::string& path);
// A sprite renderer on a world object, showing the art at the path in that sorting order.
eng::SpriteRenderer* WorldSprite(eng::SceneObject& obj, const std::string& path, int sortingOrder);
eng::SpriteRenderer* WorldSprite(eng::SceneObject& obj, std::shared_ptr<eng::Sprite> sprite, int sortingOrder);

eng::SceneObject* CreateMainCamera(eng::Color background);
// A screen-space canvas carrying the display set-up; returns its transform.
eng::Transform& CreateCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
// An empty UI object with a RectTransform: centred anchors at anchoredPosition, of the size.
eng::RectTransform& CreateUiObject(const std::string& name, eng::Transform& parent, eng::Vec2 anchoredPosition,
                                   eng::Vec2 size);
// Stretches a RectTransform over its whole parent.
void Stretch(eng::RectTransform& rect);
// An image of the art at the path (none for an empty path); art baked with a nine-slice
// border is drawn sliced.
eng::Image* CreateImage(const std::string& name, eng::Transform& parent, const std::string& spritePath,
                        eng::Vec2 anchoredPosition, eng::Vec2 size);
eng::Text* CreateText(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                      eng::Vec2 anchoredPosition, eng::Vec2 size,
                      eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
// Large text draws the menus' and panels' texts one size up.
inline constexpr float kLargeTextScale = 1.2f;
// A menu's or panel's text: one size up with large text, and shrinking back to no less than
// `fontSize` where the larger size would not fit its box (the box keeps its size).
eng::Text* CreatePanelText(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                           eng::Vec2 anchoredPosition, eng::Vec2 size,
                           eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
// What a built text depends on beyond its words: the language and the text size. A screen
// that outlives scene loads is built again when this changed since it was built.
std::string TextLook();
// A button with the sprite's normal/pressed/disabled looks ("<path>/Normal", …).
eng::Button* CreateButton(const std::string& name, eng::Transform& parent, const std::string& spriteFolder,
                          eng::Vec2 anchoredPosition, eng::Vec2 size);
// The scene-change overlay: an active object "Fade" with the fade component whose first
// child is a full-screen image, hidden until a fade shows it. Built last so it covers all.
eng::SceneObject* CreateFade(eng::Transform& canvas);
// The stage timer bar at the top of the screen: a slider from 0 to the stage length.
Timer* CreateTimerBar(eng::Transform& canvas, float stageSeconds);
// The gesture a stage is played with, where the picture alone does not tell it: a small hand
// beside the instruction acts it out while the word shows.
enum class Gesture { None, Tap, TapFast, Hold, Drag, Rub };

// The hand alone (UI/Hand/Point), acting the gesture out on game time or, where game time
// stands still (the first-run card), on real time. None makes nothing.
eng::Image* CreateGestureHand(eng::Transform& parent, Gesture gesture, eng::Vec2 anchoredPosition, bool realTime);

struct OpeningPrompt {
    std::string word;
    Gesture gesture = Gesture::None;
};
// The instruction the scene being built (the active scene) has made, else null.
const OpeningPrompt* SceneOpeningPrompt();

// The short instruction a mini-game shows while its stage opens ("COUNT!"): the action the
// player must take, by its catalogue key ("instruction.count"). A scene whose play starts at
// once puts it where it hides nothing.
void CreateInstruction(eng::Transform& canvas, std::string_view key, eng::Vec2 anchoredPosition = {0, 120},
                       Gesture gesture = Gesture::None);
// The player has acted and been answered: the opening word, if it still shows, shrinks away
// at once (it would otherwise hold over play that has begun to move: a climbing camera).
void RetireInstruction();
// A full-screen background for a scene played in the world (canvases draw over the world):
// a world sprite at the camera's centre, scaled to cover the whole view, drawn under all.
// The camera is the one CreateMainCamera made (it is not the main camera until the scene runs).
eng::SceneObject* CreateWorldBackground(const eng::SceneObject& camera, const std::string& spritePath,
                                        int sortingOrder = -100);
// Where a UI object's centre is on the screen (pixels, origin bottom-left): what a finger taps.
eng::Vec2 ScreenCenter(eng::SceneObject& uiObject);

}  // namespace scenekit
