#include "minigames/game13/Game13Scene.h"

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game13/Game13_Calculator_Window.h"
#include "services/Object_Shake.h"

namespace {
// The bar's length as placed; the controller sets it per band (at most 6 s).
constexpr float kSceneBarSeconds = 6.0f;

// Canvas layout at 9:16 (the view is ±960 tall; taller screens only add room above and below):
// the keypad's case fills the screen under the timer bar and the settings button, the window
// across its top, the keys in the phone order below it, the instruction over the leafy tuft
// between the bar and the window, where it hides neither the code nor a key.
constexpr float kBodyWidth = 1000;
constexpr float kBodyTop = 680;  // the tuft's top; the case's top edge is 120 lower
constexpr float kBodyBottom = -760;
// The case comes in three pieces (docs/art.md): its top and bottom as drawn, and between them
// one row of its plain middle stretched, so a third of the pixels are decoded at each load.
constexpr float kBodyTopHeight = 560;
constexpr float kBodyBottomHeight = 200;
constexpr float kBodySeamOverlap = 4;  // the stretched middle reaches under both ends
constexpr eng::Vec2 kWindowAt{0, 405};
constexpr eng::Vec2 kWindowSize{920, 230};
constexpr eng::Vec2 kInstructionAt{0, 640};

// Twelve places fit the window's row at this width; fewer sit centred.
constexpr eng::Vec2 kRowSize{880, 200};
constexpr eng::Vec2 kSymbolSize{73, 170};
constexpr int kSymbolFontSize = 112;
constexpr eng::Vec2 kDashAt{0, -62};
constexpr eng::Vec2 kDashSize{64, 14};
constexpr eng::Vec2 kKeyedAt{0, -66};
constexpr float kKeyedSize = 52;
constexpr unsigned kKeyedTint = 0x5BD15B;  // the CLEAR! stamp's green

// Big keys, a thumb's width apart, in the order of a phone's keypad.
constexpr std::string_view kKeyOrder[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
constexpr int kKeyColumns = 3;
constexpr eng::Vec2 kKeySize{270, 210};
constexpr eng::Vec2 kKeyPitch{300, 240};
constexpr float kFirstKeyRowY = 145;
constexpr int kKeyFontSize = 100;
constexpr int kStarKeyFontSize = 150;   // the font's asterisk is small and high: drawn larger
constexpr eng::Vec2 kKeyLabelAt{0, 8};  // over the cap, above its lip
constexpr unsigned kWallColour = 0xF2CF98;

// One place of the code: a cream symbol over a dash, as on a display.
eng::SceneObject* CreateSymbol() {
    eng::SceneObject* obj = eng::CreateObject("Symbol");
    eng::RectTransform::Of(*obj).SetSizeDelta(kSymbolSize);
    auto* text = obj->AddComponent<eng::Text>();
    text->SetFontSize(kSymbolFontSize);
    text->SetFontStyle(eng::FontStyle::Bold);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetColor(eng::Color::Hex(scenekit::kCreamColour));
    text->SetRaycastTarget(false);
    scenekit::CreateImage(Game13_Calculator_Window::kDashName, obj->transform(), "Game/Game13/Dash", kDashAt, kDashSize)
        ->SetRaycastTarget(false);
    eng::Image* tick = scenekit::CreateImage(Game13_Calculator_Window::kKeyedName, obj->transform(), "UI/Icon/Check",
                                             kKeyedAt, {kKeyedSize, kKeyedSize});
    tick->SetRaycastTarget(false);
    tick->SetColor(eng::Color::Hex(kKeyedTint));
    tick->sceneObject().SetActive(false);
    return obj;
}

void CasePiece(const char* name, eng::Transform& canvas, float top, float bottom) {
    scenekit::CreateImage(name, canvas, std::string("Game/Game13/") + name, {0, (top + bottom) / 2},
                          {kBodyWidth, top - bottom})
        ->SetRaycastTarget(false);
}

void BuildCase(eng::Transform& canvas) {
    const float middleTop = kBodyTop - kBodyTopHeight;
    const float middleBottom = kBodyBottom + kBodyBottomHeight;
    CasePiece("Body_Middle", canvas, middleTop + kBodySeamOverlap, middleBottom - kBodySeamOverlap);
    CasePiece("Body_Top", canvas, kBodyTop, middleTop);
    CasePiece("Body_Bottom", canvas, middleBottom, kBodyBottom);
}

Game13_Calculator_Window* BuildWindow(eng::Transform& canvas) {
    eng::Image* window = scenekit::CreateImage("Window", canvas, "Game/Game13/Window", kWindowAt, kWindowSize);
    eng::RectTransform& row =
        scenekit::CreateUiObject("Game13_Calculator_Window", window->transform(), {0, 0}, kRowSize);
    row.sceneObject().AddComponent<eng::HorizontalLayoutGroup>()->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    auto* control = row.sceneObject().AddComponent<Game13_Calculator_Window>();
    control->m_gText = CreateSymbol;
    control->m_sWindowShake = window->sceneObject().AddComponent<Object_Shake>();
    return control;
}

eng::Vec2 KeyPlace(int index) {
    const int column = index % kKeyColumns;
    const int line = index / kKeyColumns;
    return {static_cast<float>(column - 1) * kKeyPitch.x, kFirstKeyRowY - static_cast<float>(line) * kKeyPitch.y};
}

void BuildKeypad(eng::Transform& canvas, Game13_Calculator_Window& control) {
    eng::Transform& pad = scenekit::CreateUiObject("Keypad", canvas, {0, 0}, {0, 0}).transform();
    for (int i = 0; i < static_cast<int>(std::size(kKeyOrder)); ++i) {
        const std::string symbol(kKeyOrder[i]);
        const bool digit = symbol != "*" && symbol != "#";
        eng::Button* key = scenekit::CreateButton(
            "Key_" + symbol, pad, digit ? "Game/Game13/Key" : "Game/Game13/MarkKey", KeyPlace(i), kKeySize);
        const int fontSize = symbol == "*" ? kStarKeyFontSize : kKeyFontSize;
        eng::Text* label = scenekit::CreateText("Label", key->transform(), symbol, fontSize, kKeyLabelAt, kKeySize);
        label->SetRaycastTarget(false);
        if (!digit) {
            label->SetColor(eng::Color::Hex(scenekit::kCreamColour));
            label->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);
        }
        key->onClick.AddListener([ctrl = &control, symbol] { ctrl->SetBtnTouch(symbol); });
    }
}

}  // namespace

void BuildGame13Scene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kWallColour));
    scenekit::CreateWorldBackground(*camera, "Game/Game13/Background");

    eng::Transform& canvas = scenekit::CreateCanvas();
    BuildCase(canvas);
    Game13_Calculator_Window* control = BuildWindow(canvas);
    BuildKeypad(canvas, *control);
    control->m_tTimer = scenekit::CreateTimerBar(canvas, kSceneBarSeconds);
    scenekit::CreateInstruction(canvas, "instruction.type", kInstructionAt);
    scenekit::CreateFade(canvas);
}
