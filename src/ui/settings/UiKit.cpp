/*
 * Builds the shared pieces of the menus and the small motions that show them. The Create functions
 * hand the bare object to scenekit, then add what the look needs: sprite path, outline, a glyph or
 * label on the face, and taps let through to the button below. Pop, AfterRealTime and ShowToast
 * all hang their tweens on the object shown, so killing its tweens also cancels a pending hide.
 * They ignore the time scale, so they run while game time stands still.
 */
#include "ui/settings/UiKit.h"

#include <cmath>

#include "core/save/PlayerSettings.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "ui/settings/ButtonFace.h"

namespace uikit {
namespace {
// The art's glyphs are 110 units on a 180-unit round button, printed 7 units above its
// centre (half the lip); smaller buttons scale all three.
constexpr float kRoundDiameter = 180;
constexpr float kGlyphSize = 110;
constexpr float kGlyphLift = 7;
// Labels sit a little above the centre of the face, like the glyphs.
constexpr float kLabelLift = 6;
constexpr eng::Vec2 kRibbonSize{720, 150};
// The ribbon overlaps the card's top edge by this much, so the card keeps most of its height.
constexpr float kRibbonDrop = 30;
constexpr float kRibbonTextLift = 8;
constexpr eng::Vec2 kRibbonTextBox{560, 110};
// A pop reads inside a fifth of a second; reduced motion grows from nearer full size, without
// the overshoot.
constexpr float kPopSeconds = 0.2f;
// The pop's start scales: 0.4 grows by more than half its size, while 0.85 hardly moves and suits
// reduced motion.
constexpr float kPopFromScale = 0.4f;
constexpr float kGentlePopFromScale = 0.85f;

// An object without an Image is left as it is, so ShowSwitch can call this on a knob's parent
// whatever that parent is.
void SetSprite(eng::SceneObject& obj, const char* path) {
    if (eng::Image* image = obj.GetComponent<eng::Image>()) image->SetSprite(eng::Resources::Load<eng::Sprite>(path));
}

// ButtonFace is given the print and the distance to drop, already scaled to the button, so the
// glyph or label can move with the pressed face.
void PrintOnFace(eng::Button& button, eng::RectTransform& print, float drop) {
    button.sceneObject().AddComponent<ButtonFace>()->Follow(print, drop);
}
}  // namespace

eng::Image* AddBackdrop(eng::SceneObject& panel) {
    scenekit::Stretch(eng::RectTransform::Of(panel));
    // The image sits on the panel object itself, not on a child, so contents built under the panel
    // later are drawn over the dimming.
    eng::Image* dim = panel.AddComponent<eng::Image>();
    dim->SetColor(eng::Color::Hex(scenekit::kFadeColour, kBackdropAlpha));
    return dim;
}

eng::Text* CreateCaption(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                         eng::Vec2 anchoredPosition, eng::Vec2 size) {
    eng::Text* caption = scenekit::CreatePanelText(name, parent, text, fontSize, anchoredPosition, size);
    caption->SetColor(eng::Color::Hex(scenekit::kCreamColour));
    caption->SetOutline(eng::Color::Hex(scenekit::kInkColour), kCaptionOutline);
    // Without this the text would take the tap meant for the button it is printed on.
    caption->SetRaycastTarget(false);
    return caption;
}

eng::Text* CreateInkText(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                         eng::Vec2 anchoredPosition, eng::Vec2 size) {
    eng::Text* label = scenekit::CreatePanelText(name, parent, text, fontSize, anchoredPosition, size);
    label->SetRaycastTarget(false);
    return label;
}

eng::Button* CreateIconButton(const std::string& name, eng::Transform& parent, const std::string& folder,
                              const std::string& icon, eng::Vec2 anchoredPosition, float diameter) {
    eng::Button* button =
        scenekit::CreateButton(name, parent, "UI/Button/" + folder, anchoredPosition, {diameter, diameter});
    // A 130-unit button has a scale of about 0.72: its glyph is about 79 units wide and sits about
    // 5 above the centre.
    const float scale = diameter / kRoundDiameter;
    eng::Image* glyph = scenekit::CreateImage("Icon", button->transform(), "UI/Icon/" + icon, {0, kGlyphLift * scale},
                                              {kGlyphSize * scale, kGlyphSize * scale});
    glyph->SetRaycastTarget(false);
    PrintOnFace(*button, glyph->rectTransform(), ButtonFace::kPressDrop * scale);
    return button;
}

eng::Button* CreateLabelButton(const std::string& name, eng::Transform& parent, const std::string& folder,
                               const std::string& label, int fontSize, eng::Vec2 anchoredPosition, eng::Vec2 size) {
    eng::Button* button = scenekit::CreateButton(name, parent, "UI/Button/" + folder, anchoredPosition, size);
    // The caption has to stay the button's first child: the settings panel's value buttons fetch
    // their text with GetChild(0).
    eng::Text* text = CreateCaption("Label", button->transform(), label, fontSize, {0, kLabelLift}, size);
    // The drop follows the height, not the width, since the lip is at the bottom: a 520 x 110
    // button drops 110/180, about 0.61, of the full distance.
    PrintOnFace(*button, text->rectTransform(), ButtonFace::kPressDrop * size.y / kRoundDiameter);
    return button;
}

// Unlike glyphs and ribbons, the card's raycast target is not switched off here; the settings
// panel's second page counts on its card to catch taps.
eng::Image* CreateCard(const std::string& name, eng::Transform& parent, const std::string& sprite, eng::Vec2 size,
                       eng::Vec2 anchoredPosition) {
    return scenekit::CreateImage(name, parent, "UI/Panel/" + sprite, anchoredPosition, size);
}

void ShowSwitch(eng::Transform& knob, bool on) {
    const eng::Vec3 p = knob.localPosition();
    // Only the sign of x changes, so showing the same state twice is harmless: a knob built at 52
    // goes to -52 for off and back to 52 for on. A knob built at x 0 would never move.
    knob.SetLocalPosition({on ? std::abs(p.x) : -std::abs(p.x), p.y, 0});
    SetSprite(knob.sceneObject(), on ? "UI/Switch/Knob_On" : "UI/Switch/Knob_Off");
    if (eng::Transform* track = knob.parent()) {
        SetSprite(track->sceneObject(), on ? "UI/Switch/Track_On" : "UI/Switch/Track_Off");
    }
}

void AddTitleRibbon(eng::Image& card, const std::string& title) {
    // Measured from the card's centre: a card 980 high has its top at 490, so the ribbon's centre
    // lies at 460 and, being 150 high, it reaches 45 above the edge.
    const float top = card.rectTransform().sizeDelta().y / 2;
    eng::Image* ribbon =
        scenekit::CreateImage("Header", card.transform(), "UI/Panel/Header", {0, top - kRibbonDrop}, kRibbonSize);
    ribbon->SetRaycastTarget(false);
    CreateCaption("Title", ribbon->transform(), title, kTitleFontSize, {0, kRibbonTextLift}, kRibbonTextBox);
}

eng::SceneObject& CreateBadge(const std::string& name, eng::Transform& parent, const std::string& text, int fontSize,
                              eng::Vec2 anchoredPosition, eng::Vec2 size) {
    eng::Image* pill = scenekit::CreateImage(name, parent, "UI/Button/Medium_Pink/Normal", anchoredPosition, size);
    pill->SetRaycastTarget(false);
    CreateCaption("Label", pill->transform(), text, fontSize, {0, kLabelLift}, size);
    // The caller keeps the returned object and shows it when needed, for example with Pop or
    // ShowToast, which activate it.
    pill->sceneObject().SetActive(false);
    return pill->sceneObject();
}

void Pop(eng::Transform& shown) {
    const bool gentle = PlayerSettings::ReducedMotion();
    const float from = gentle ? kGentlePopFromScale : kPopFromScale;
    // Killing comes first, so a pop still running can't fight the new one over the scale. It also
    // drops any AfterRealTime timer on the same object.
    eng::Tweens::Kill(shown);
    shown.sceneObject().SetActive(true);
    shown.SetLocalScale({from, from, 1});
    eng::Tweens::Scale(shown, 1.0f, kPopSeconds)
        .SetEase(gentle ? eng::Ease::OutQuad : eng::Ease::OutBack)
        .SetIgnoreTimeScale(true);
}

void AfterRealTime(eng::Transform& owner, float seconds, std::function<void()> then) {
    // The tween animates nothing: its getter returns a constant and its setter discards the value.
    // Only its length and its completion matter. Being targeted at the owner is what lets a kill
    // of the owner's tweens cancel it.
    eng::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, seconds)
        .SetTarget(owner)
        .SetIgnoreTimeScale(true)
        .OnComplete(std::move(then));
}

// A second tap's pop kills the first one's timer with the toast's other tweens: the toast
// stays its whole time after the last tap.
void ShowToast(eng::Transform& toast, float seconds) {
    // Pop has to come before the timer is set: it kills all tweens on the toast and would take the
    // new timer with them. The pop's 0.2 seconds count towards the toast's time.
    Pop(toast);
    // The callback runs later, so it holds a Ref and tests it instead of keeping a plain reference
    // to an object that may be gone by then.
    AfterRealTime(toast, seconds, [obj = eng::Ref<eng::SceneObject>(&toast.sceneObject())] {
        if (obj) obj->SetActive(false);
    });
}

}  // namespace uikit
