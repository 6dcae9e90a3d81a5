#include "ui/settings/SettingsPanel.h"

#include <string>

#include "core/SceneKit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "ui/settings/Btn_Game_Settings.h"
#include "ui/settings/Btn_Settings.h"
#include "ui/settings/UiKit.h"

namespace {
constexpr eng::Vec2 kFrameSize{880, 980};
// Below the tallest screen (half of 2340 plus half the frame), so the closed frame is never
// seen; it slides up from there.
constexpr float kHiddenY = -1700;

constexpr float kMusicRowY = 205;
constexpr float kEffectsRowY = 35;
constexpr float kRowIconX = -290;
constexpr float kRowLabelX = -70;
constexpr float kSwitchX = 240;
constexpr eng::Vec2 kTrackSize{200, 96};
constexpr eng::Vec2 kKnobSize{84, 84};
constexpr float kKnobOnX = 52;  // on is the right-hand side
constexpr float kRowIconSize = 110;
constexpr int kRowFontSize = 60;

constexpr float kButtonRowY = -215;
constexpr float kButtonPitch = 260;
constexpr float kButtonSize = 180;
constexpr float kCaptionGap = 135;
constexpr int kCaptionFontSize = 44;

// The switch: a button on the track whose child 0 is the knob, built in the on position.
void CreateSwitch(const std::string& name, eng::Transform& frame, float y, Btn_Game_Settings& panel, int sound) {
    eng::Image* track = scenekit::CreateImage(name, frame, "UI/Switch/Track_On", {kSwitchX, y}, kTrackSize);
    scenekit::CreateImage("Knob", track->transform(), "UI/Switch/Knob_On", {kKnobOnX, 0}, kKnobSize)
        ->SetRaycastTarget(false);
    eng::Button* button = track->sceneObject().AddComponent<eng::Button>();
    button->onClick.AddListener([&panel, sound] { panel.SetSound(sound); });
}

void CreateRowLabel(eng::Transform& frame, const std::string& what, float y) {
    scenekit::CreateImage("Icon_" + what, frame, "UI/Icon/" + what, {kRowIconX, y}, {kRowIconSize, kRowIconSize})
        ->SetRaycastTarget(false);
    uikit::CreateInkText("Label_" + what, frame, what, kRowFontSize, {kRowLabelX, y}, {300, 100})
        ->SetAlignment(eng::TextAnchor::MiddleLeft);
}

void CreateAction(eng::Transform& frame, const std::string& name, const std::string& folder, const std::string& icon,
                  const std::string& caption, float x, std::function<void()> action) {
    eng::Button* button = uikit::CreateIconButton(name, frame, folder, icon, {x, kButtonRowY}, kButtonSize);
    button->onClick.AddListener(std::move(action));
    uikit::CreateInkText(name + "_Caption", frame, caption, kCaptionFontSize, {x, kButtonRowY - kCaptionGap},
                         {kButtonPitch, 70});
}

void CreateActions(eng::Transform& frame, Btn_Game_Settings& panel, SettingsPanelKind kind) {
    if (kind == SettingsPanelKind::Menu) {
        CreateAction(frame, "Btn_Back", "Round_Green", "Back", "BACK", -kButtonPitch / 2, [&panel] { panel.SetBack(); });
        // Every change is saved as it happens, so quitting loses nothing.
        CreateAction(frame, "Btn_Quit", "Round_Pink", "Close", "QUIT", kButtonPitch / 2,
                     [] { eng::Engine::Current().RequestQuit(); });
        return;
    }
    CreateAction(frame, "Btn_Back", "Round_Green", "Play", "RESUME", -kButtonPitch, [&panel] { panel.SetBack(); });
    CreateAction(frame, "Btn_Home", "Round_Blue", "Home", "HOME", 0, [&panel] { panel.SetSceneHome(); });
    CreateAction(frame, "Btn_Restart", "Round_Orange", "Restart", "RESTART", kButtonPitch,
                 [&panel] { panel.SetReStart(); });
}
}  // namespace

Btn_Game_Settings& CreateSettingsPanel(eng::Transform& canvas, SettingsPanelKind kind) {
    eng::SceneObject* root = eng::CreateObject(Btn_Settings::kPanelName, &canvas);
    uikit::AddBackdrop(*root);
    Btn_Game_Settings* panel = root->AddComponent<Btn_Game_Settings>();

    eng::Image* frame = uikit::CreateCard("Frame", root->transform(), "Medium", kFrameSize, {0, kHiddenY});
    eng::Transform& f = frame->transform();
    CreateSwitch("Switch_Effects", f, kEffectsRowY, *panel, 0);
    CreateSwitch("Switch_Music", f, kMusicRowY, *panel, 1);
    CreateRowLabel(f, "Music", kMusicRowY);
    CreateRowLabel(f, "Effects", kEffectsRowY);
    uikit::AddTitleRibbon(*frame, kind == SettingsPanelKind::Stage ? "PAUSED" : "SETTINGS");
    CreateActions(f, *panel, kind);

    root->SetActive(false);
    return *panel;
}
