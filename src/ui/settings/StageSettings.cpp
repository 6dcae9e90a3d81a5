#include "ui/settings/StageSettings.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "ui/settings/Btn_Game_Settings.h"
#include "ui/settings/Btn_Settings.h"
#include "ui/settings/EscapeKey.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/settings/UiKit.h"

namespace {
// Top right, just under the stage timer bar, clear of the bar's clock on the left.
constexpr float kButtonSize = 130;
constexpr eng::Vec2 kButtonFromTopRight{-92, -272};

void AddSettingsButton(eng::Transform& canvas, Btn_Game_Settings& panel) {
    eng::Button* button =
        uikit::CreateIconButton("Btn_Setting", canvas, "RoundSmall_Blue", "Settings", kButtonFromTopRight, kButtonSize);
    eng::RectTransform& rect = eng::RectTransform::Of(button->sceneObject());
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition(kButtonFromTopRight);
    Btn_Settings* settings = button->sceneObject().AddComponent<Btn_Settings>();
    button->onClick.AddListener([settings] { settings->SetSetting(); });
    button->sceneObject().AddComponent<EscapeKey>()->m_onEscape = [settings, &panel] {
        if (panel.sceneObject().activeSelf()) panel.SetBack();
        else settings->SetSetting();
    };
}
}  // namespace

void AddStageSettings() {
    eng::SceneObject* canvas = eng::Find("Canvas");
    if (canvas == nullptr) {
        eng::Log::Error("A stage scene has no \"Canvas\" for its settings button");
        return;
    }
    eng::Transform& root = canvas->transform();
    Btn_Game_Settings& panel = CreateSettingsPanel(root, SettingsPanelKind::Stage);
    AddSettingsButton(root, panel);
    panel.transform().SetAsLastSibling();  // the open panel covers its own button
    if (eng::Transform* fade = root.FindChild("Fade")) fade->SetAsLastSibling();
}

eng::SceneBuilder WithStageSettings(eng::SceneBuilder builder) {
    return [builder = std::move(builder)] {
        builder();
        AddStageSettings();
    };
}
