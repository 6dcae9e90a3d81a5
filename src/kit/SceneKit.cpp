/*
 * Builds the parts that scenes share: camera, canvas, background, pictures, texts, buttons, fade,
 * timer bar and opening instruction. The UI builders stack: CreateUiObject places a rectangle,
 * CreateImage and CreateText add a component to it, and the larger builders compose those and
 * adjust anchors or colours afterwards. CreateInstruction also leaves its words and gesture in
 * file statics with the scene's name, and SceneOpeningPrompt hands them out only while a scene of
 * that name is active. RetireInstruction finds the word again by its object name and ends it
 * early.
 */
#include "kit/SceneKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/run/Canvas.h"
#include "core/run/FadeInOut.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "core/save/PlayerSettings.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace scenekit {
namespace {

// The timer bar's place and size on the 1080-wide canvas: a long bar across the top.
constexpr eng::Vec2 kTimerBarSize{860, 56};
constexpr float kTimerBarFromTop = 150;
constexpr eng::Vec2 kTimerFillInset{8, 8};
constexpr eng::Vec2 kTimerClockSize{110, 110};

// The opening instruction: pops in, holds, then shrinks away.
constexpr float kInstructionPop = 0.35f;
// With reduced motion the words grow from nearly full size without overshoot, in the same time.
constexpr float kInstructionStartScale = 0.2f;
constexpr float kGentleStartScale = 0.85f;
// Counted from the end of the pop: the words start to shrink at 0.35 + 1.1 = 1.45 s and are gone
// at 1.85 s.
constexpr float kInstructionHold = 1.1f;
constexpr float kInstructionFade = 0.4f;
constexpr int kInstructionFontSize = 150;
constexpr float kInstructionRetire = 0.15f;

// The gesture hand: beside the word's right end, a little below, acting out one gesture a
// beat (a tap a beat, a fast tap four, a drag or a rub across); a hold stays pressed for three
// beats and lets go for one, so it never reads as a slow tap.
constexpr eng::Vec2 kHandSize{150, 170};
// Measured from the word's own object, since the hand is its child; it therefore also pops,
// shrinks and hides with the word.
constexpr eng::Vec2 kHandFromWord{430, -150};
constexpr float kGestureBeat = 0.5f;
constexpr float kHandPressScale = 0.8f;
constexpr float kHandTravel = 120;
constexpr float kHoldBeats = 3;

// The prompt of the scene being built, for the first-run card that explains it.
OpeningPrompt s_prompt;
// Name of the scene s_prompt belongs to; the two are written together so that an old prompt is not
// taken for another scene's.
std::string s_promptScene;

// The first-run card acts the gesture out while game time stands still: then on real time.
void ActOut(eng::Transform& hand, Gesture gesture, bool realTime) {
    // The drag and rub targets are worked out from this resting place, so the hand must be
    // positioned before its gesture starts.
    const eng::Vec3 at = hand.localPosition();
    switch (gesture) {
        case Gesture::Tap:
        case Gesture::TapFast: {
            // A tap is two legs, down and back up. One tap a beat gives legs of 0.5 / 2 = 0.25 s;
            // four give legs of 0.5 / 8 = 0.0625 s.
            const int taps = gesture == Gesture::Tap ? 1 : 4;
            eng::Tweens::Scale(hand, kHandPressScale, kGestureBeat / (2.0f * taps))
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetIgnoreTimeScale(realTime);
            break;
        }
        case Gesture::Hold:
            // One round lasts 0.125 + 1.5 + 0.125 + 0.25 = 2 s, which is four beats. The closing
            // interval keeps the hand visibly released before the next press.
            eng::Tweens::NewSequence()
                .Append(eng::Tweens::Scale(hand, kHandPressScale, kGestureBeat / 4))
                .AppendInterval(kGestureBeat * kHoldBeats)
                .Append(eng::Tweens::Scale(hand, 1.0f, kGestureBeat / 4))
                .AppendInterval(kGestureBeat / 2)
                .SetLoops(-1)
                .SetIgnoreTimeScale(realTime);
            break;
        case Gesture::Drag:
            // Each crossing takes a whole beat, so the hand is back at its start after 1 s.
            eng::Tweens::LocalMoveX(hand, at.x - kHandTravel, kGestureBeat)
                .SetEase(eng::Ease::InOutSine)
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetIgnoreTimeScale(realTime);
            break;
        case Gesture::Rub:
            // The sideways leg takes 0.25 s and the upward one below about 0.17 s. As the two
            // loops are out of step, the hand scrubs over an area instead of retracing one slanted
            // line; the pattern repeats every second.
            eng::Tweens::LocalMoveX(hand, at.x - kHandTravel, kGestureBeat / 2)
                .SetEase(eng::Ease::InOutSine)
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetIgnoreTimeScale(realTime);
            eng::Tweens::LocalMoveY(hand, at.y + kHandTravel / 3, kGestureBeat / 3)
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetIgnoreTimeScale(realTime);
            break;
        case Gesture::None:
            break;
    }
}

}  // namespace

// Gesture::None builds nothing and returns null, so a caller that uses the result must check it.
// Pass realTime when the hand has to move while game time is stopped.
eng::Image* CreateGestureHand(eng::Transform& parent, Gesture gesture, eng::Vec2 anchoredPosition, bool realTime) {
    if (gesture == Gesture::None) return nullptr;
    eng::Image* hand = CreateImage("Hand", parent, "UI/Hand/Point", anchoredPosition, kHandSize);
    // The hand is only a picture: touches must reach what lies beneath it.
    hand->SetRaycastTarget(false);
    ActOut(hand->transform(), gesture, realTime);
    return hand;
}

// Null when the latest prompt was made under another scene name. The pointer leads to a static
// that the next CreateInstruction overwrites, so copy the prompt if it must last longer.
const OpeningPrompt* SceneOpeningPrompt() {
    return s_promptScene == eng::SceneManager::GetActiveScene().name() ? &s_prompt : nullptr;
}

std::shared_ptr<eng::Sprite> Art(const std::string& path) { return eng::Resources::Load<eng::Sprite>(path); }

namespace {
// One side with a border is enough to count as sliced.
bool Sliced(const eng::Sprite& sprite) {
    const eng::Sprite::Border b = sprite.border();
    return b.left > 0 || b.bottom > 0 || b.right > 0 || b.top > 0;
}
}  // namespace

// Adds a new renderer on each call; to change the picture later, use the returned renderer.
eng::SpriteRenderer* WorldSprite(eng::SceneObject& obj, std::shared_ptr<eng::Sprite> sprite, int sortingOrder) {
    auto* renderer = obj.AddComponent<eng::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

eng::SpriteRenderer* WorldSprite(eng::SceneObject& obj, const std::string& path, int sortingOrder) {
    return WorldSprite(obj, Art(path), sortingOrder);
}

eng::SceneObject* CreateMainCamera(eng::Color background) {
    eng::SceneObject* obj = eng::CreateObject("Main Camera");
    obj->SetTag("MainCamera");
    // Set back on z from the plane at 0 where CreateWorldBackground puts its picture.
    obj->transform().SetPosition({0, 0, -10});
    obj->AddComponent<eng::Camera>()->SetBackgroundColor(background);
    return obj;
}

eng::Transform& CreateCanvas(const std::string& name, int sortingOrder) {
    eng::SceneObject* obj = eng::UiCanvas::Create(name);
    obj->GetComponent<eng::UiCanvas>()->SetSortingOrder(sortingOrder);
    obj->AddComponent<Canvas>();
    return obj->transform();
}

// Leaves the anchors as the engine sets them. A caller that needs an edge, a corner or a stretch
// changes them on the returned rectangle, and the position then counts from the new anchors.
eng::RectTransform& CreateUiObject(const std::string& name, eng::Transform& parent, eng::Vec2 anchoredPosition,
                                   eng::Vec2 size) {
    eng::SceneObject* obj = eng::CreateObject(name, &parent);
    eng::RectTransform& rect = eng::RectTransform::Of(*obj);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

// With the anchors on the parent's corners, the size delta is the difference from the parent's
// size, so zero means exactly as large. This overwrites any earlier size and position; insets must
// be set afterwards.
void Stretch(eng::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

eng::Image* CreateImage(const std::string& name, eng::Transform& parent, const std::string& spritePath,
                        eng::Vec2 anchoredPosition, eng::Vec2 size) {
    eng::RectTransform& rect = CreateUiObject(name, parent, anchoredPosition, size);
    eng::Image* image = rect.sceneObject().AddComponent<eng::Image>();
    // An empty path asks for a plain rectangle in the image's colour, as the fade uses it.
    if (spritePath.empty()) return image;
    std::shared_ptr<eng::Sprite> sprite = Art(spritePath);
    // Art baked with a nine-slice border (a panel's frame) is a small picture of its corners
    // and edges: stretched whole it would look blurred and thick-edged.
    if (sprite && Sliced(*sprite)) image->SetType(eng::ImageType::Sliced);
    // The move empties the local pointer, so the border has to be looked at first.
    image->SetSprite(std::move(sprite));
    return image;
}

// Text starts bold and in the ink colour; callers that place it over the scene recolour it and add
// an outline.
eng::Text* CreateText(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                      eng::Vec2 anchoredPosition, eng::Vec2 size, eng::TextAnchor alignment) {
    eng::RectTransform& rect = CreateUiObject(name, parent, anchoredPosition, size);
    eng::Text* label = rect.sceneObject().AddComponent<eng::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetFontStyle(eng::FontStyle::Bold);
    label->SetColor(eng::Color::Hex(kInkColour));
    return label;
}

eng::Text* CreatePanelText(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                           eng::Vec2 anchoredPosition, eng::Vec2 size, eng::TextAnchor alignment) {
    // The enlarged size is rounded to a whole number because CreateText takes an int. The size
    // asked for by the caller goes to the shrink setting below, so large words in a tight box have
    // that size to fall back on.
    const int shown =
        PlayerSettings::LargeText() ? static_cast<int>(std::lround(fontSize * kLargeTextScale)) : fontSize;
    eng::Text* label = CreateText(name, parent, text, shown, anchoredPosition, size, alignment);
    label->SetShrinkToFit(fontSize);
    return label;
}

// A key for how text currently looks: it changes with the language or the large-text setting, so
// comparing it with a stored one tells whether built text is out of date. A language of "en" gives
// "en" or "en+large".
std::string TextLook() { return Catalogue::Language() + (PlayerSettings::LargeText() ? "+large" : ""); }

// The folder must hold pictures named Normal, Pressed and Disabled. The image built here is also
// the button's target graphic, the one whose sprite is swapped.
eng::Button* CreateButton(const std::string& name, eng::Transform& parent, const std::string& spriteFolder,
                          eng::Vec2 anchoredPosition, eng::Vec2 size) {
    eng::Image* image = CreateImage(name, parent, spriteFolder + "/Normal", anchoredPosition, size);
    eng::Button* button = image->sceneObject().AddComponent<eng::Button>();
    button->SetTargetGraphic(image);
    button->SetTransition(eng::Button::Transition::SpriteSwap);
    button->SetPressedSpritePath(spriteFolder + "/Pressed");
    button->SetDisabledSpritePath(spriteFolder + "/Disabled");
    return button;
}

eng::SceneObject* CreateFade(eng::Transform& canvas) {
    eng::RectTransform& holder = CreateUiObject("Fade", canvas, {0, 0}, {0, 0});
    Stretch(holder);
    holder.sceneObject().AddComponent<FadeInOut>();
    // A plain rectangle of its colour: the software renderer fills it, where a stretched
    // white picture was sampled and filtered texel by texel, 3 ms a frame over the whole fade.
    eng::Image* image = CreateImage("FadeImage", holder.transform(), "", {0, 0}, {0, 0});
    Stretch(eng::RectTransform::Of(image->sceneObject()));
    // A scene built under a scene change's cover starts opaque, as its reveal does: its first
    // frame is that fill, not the whole scene shown for a frame before the reveal covers it.
    const ScenesMgr* scenes = ScenesMgr::TryInstance();
    // With no scene manager around, nothing would lift the cover, so the scene starts uncovered.
    const bool covered = scenes != nullptr && !scenes->SceneShown();
    image->SetColor(eng::Color::Hex(kFadeColour, covered ? 1.0f : 0.0f));
    // A clear fade is switched off altogether, not just left transparent over the scene.
    image->sceneObject().SetActive(covered);
    return &holder.sceneObject();
}

Timer* CreateTimerBar(eng::Transform& canvas, float stageSeconds) {
    eng::RectTransform& bar = CreateUiObject("TimerBar", canvas, {0, -kTimerBarFromTop}, kTimerBarSize);
    // Anchored to the middle of the top edge, so the negative y above counts down from that edge.
    bar.SetAnchors({0.5f, 1}, {0.5f, 1});
    bar.sceneObject().AddComponent<eng::Image>()->SetSprite(Art("UI/TimerBar/Frame"));

    eng::RectTransform& area = CreateUiObject("FillArea", bar.transform(), {0, 0}, {0, 0});
    Stretch(area);
    // Takes the inset off both sides: 860 - 16 = 844 wide and 56 - 16 = 40 high. It must follow
    // Stretch, which resets the size delta to zero.
    area.SetSizeDelta({-2 * kTimerFillInset.x, -2 * kTimerFillInset.y});
    eng::Image* fill = CreateImage("Fill", area.transform(), "UI/TimerBar/Fill", {0, 0}, {0, 0});
    eng::RectTransform& fillRect = eng::RectTransform::Of(fill->sceneObject());
    Stretch(fillRect);

    // Centred on the bar's left end (x = -430) and taller than the bar, so it stands out above and
    // below the frame.
    CreateImage("Clock", bar.transform(), "UI/TimerBar/Clock", {-kTimerBarSize.x / 2, 6}, kTimerClockSize);

    eng::Slider* slider = bar.sceneObject().AddComponent<eng::Slider>();
    slider->SetFillRect(&fillRect);
    slider->SetMinValue(0);
    slider->SetMaxValue(stageSeconds);
    // Set after the range, so the bar starts full at stageSeconds whatever limits the slider had
    // before.
    slider->SetValue(stageSeconds);
    return bar.sceneObject().AddComponent<Timer>();
}

// Two scale tweens share the word: the pop runs at once, and the shrink waits until the pop and
// the hold are over, so they do not overlap. The object's name matters, because RetireInstruction
// and the outcome stamp look it up to hide the word.
void CreateInstruction(eng::Transform& canvas, std::string_view key, eng::Vec2 anchoredPosition, Gesture gesture) {
    eng::Text* label = CreateText("Instruction", canvas, Tr(key), kInstructionFontSize, anchoredPosition, {1000, 240});
    label->SetColor(eng::Color::Hex(kCreamColour));
    label->SetOutline(eng::Color::Hex(kInkColour), 10);
    label->SetRaycastTarget(false);  // a finger on the words plays the stage, as anywhere else
    eng::Transform& t = label->transform();
    const bool gentle = PlayerSettings::ReducedMotion();
    const float start = gentle ? kGentleStartScale : kInstructionStartScale;
    // Must precede the tweens, as the pop grows from whatever scale the word has.
    t.SetLocalScale({start, start, 1});
    CreateGestureHand(t, gesture, kHandFromWord, false);
    // Keeps the translated words, not the key, so the prompt reads the same as the instruction
    // did. The scene being built must already be the active one for the name below to match.
    s_prompt = {label->text(), gesture};
    s_promptScene = eng::SceneManager::GetActiveScene().name();
    eng::Tweens::Scale(t, 1.0f, kInstructionPop).SetEase(gentle ? eng::Ease::OutQuad : eng::Ease::OutBack);
    eng::Tweens::Scale(t, 0.0f, kInstructionFade)
        .SetEase(gentle ? eng::Ease::InQuad : eng::Ease::InBack)
        .SetDelay(kInstructionPop + kInstructionHold)
        .OnComplete([obj = eng::Ref<eng::SceneObject>(&label->sceneObject())] {
            // The word may be destroyed with its scene before the tween ends; the reference then
            // tests false and nothing is touched.
            if (obj) obj->SetActive(false);
        });
}

// Ends the instruction before its time. It does nothing if the word is absent, already hidden, or
// if the object of that name carries no text.
void RetireInstruction() {
    eng::SceneObject* word = eng::Find("Instruction");
    if (word == nullptr || !word->activeSelf() || word->GetComponent<eng::Text>() == nullptr) return;
    eng::Transform& t = word->transform();
    // Stops the pop and the waiting shrink, which would otherwise go on driving the same scale. It
    // has to come before the new tween, or it would kill that one too.
    eng::Tweens::Kill(t);
    if (PlayerSettings::ReducedMotion()) {
        word->SetActive(false);
        return;
    }
    // Shrinks from the present scale, so a word caught in mid-pop does not jump. A second call
    // during these 0.15 s starts the shrink again from where it is.
    eng::Tweens::Scale(t, 0.0f, kInstructionRetire)
        .SetEase(eng::Ease::InQuad)
        .OnComplete([obj = eng::Ref<eng::SceneObject>(word)] {
            if (obj) obj->SetActive(false);
        });
}

eng::SceneObject* CreateWorldBackground(const eng::SceneObject& camera, const std::string& spritePath,
                                        int sortingOrder) {
    eng::SceneObject* obj = eng::CreateObject("Background");
    auto* renderer = obj->AddComponent<eng::SpriteRenderer>();
    renderer->SetSprite(Art(spritePath));
    renderer->SetSortingOrder(sortingOrder);
    const auto* view = camera.GetComponent<eng::Camera>();
    // Without a camera component or a loaded picture there is nothing to measure, so the object is
    // returned unplaced and unscaled.
    if (view == nullptr || !renderer->sprite()) return obj;
    const eng::Vec2 size = renderer->sprite()->size();
    const float halfHeight = view->orthographicSize();
    // The larger ratio makes the picture cover the view and keep its proportions, with the excess
    // cut off. For a view 5 wide and 10 high and a picture of 4 by 5, the ratios are 1.25 and 2;
    // scale 2 gives 8 by 10, losing 1.5 on each side.
    const float scale = std::max(2 * halfHeight * view->aspect() / size.x, 2 * halfHeight / size.y);
    const eng::Vec3 at = camera.transform().position();
    // Centred on the camera as it stands now; a camera moved later leaves the background behind.
    obj->transform().SetPosition({at.x, at.y, 0});
    obj->transform().SetLocalScale({scale, scale, 1});
    return obj;
}

eng::Vec2 ScreenCenter(eng::SceneObject& uiObject) {
    eng::ScreenQuad q = eng::RectTransform::Of(uiObject).screenQuad();
    // Half of each side vector from the origin corner reaches the centre even if the rectangle is
    // rotated. Origin (100, 200) with sides (40, 0) and (0, 20) gives (120, 210).
    return q.origin + (q.axisU + q.axisV) * 0.5f;
}

}  // namespace scenekit
