#include "ui/settings/StageSettings.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "kit/ActionFeedback.h"
#include "kit/OutcomeStamp.h"
#include "kit/RunStateBar.h"
#include "ui/practice/UI_PracticeResult.h"
#include "ui/settings/Btn_Game_Settings.h"
#include "ui/settings/Btn_Settings.h"
#include "ui/settings/EscapeKey.h"
#include "ui/settings/FirstRunCard.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/settings/UiKit.h"

namespace {
// At the right, on the inner side of the stage timer bar (under a bar at the top, above a bar
// at the bottom), clear of the bar's clock on the left and of the play area.
constexpr float kButtonSize = 130;
constexpr float kButtonFromRight = -92;
constexpr float kButtonFromBar = 122;
constexpr float kDefaultBarFromTop = -150;

// Where the button goes: its anchor corner and its offset from it.
std::pair<eng::Vec2, eng::Vec2> ButtonPlace(eng::Transform& canvas) {
    eng::Transform* bar = canvas.FindChild("TimerBar");
    if (bar != nullptr) {
        eng::RectTransform& barRect = eng::RectTransform::Of(bar->sceneObject());
        if (barRect.anchorMin().y < 0.5f) {
            return {{1, 0}, {kButtonFromRight, barRect.anchoredPosition().y + kButtonFromBar}};
        }
        return {{1, 1}, {kButtonFromRight, barRect.anchoredPosition().y - kButtonFromBar}};
    }
    return {{1, 1}, {kButtonFromRight, kDefaultBarFromTop - kButtonFromBar}};
}

void AddSettingsButton(eng::Transform& canvas, eng::SceneObject& panel) {
    const auto [anchor, offset] = ButtonPlace(canvas);
    eng::Button* button =
        uikit::CreateIconButton("Btn_Setting", canvas, "RoundSmall_Blue", "Settings", offset, kButtonSize);
    eng::RectTransform& rect = eng::RectTransform::Of(button->sceneObject());
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(offset);
    Btn_Settings* settings = button->sceneObject().AddComponent<Btn_Settings>();
    button->onClick.AddListener([settings] { settings->SetSetting(); });
    // Esc answers what is in front: the first-run card's PLAY, the open panel's back, else the pause.
    button->sceneObject().AddComponent<EscapeKey>()->m_onEscape = [settings, &panel] {
        if (FirstRunCard* card = FirstRunCard::Current(); card != nullptr && card->sceneObject().activeSelf())
            card->Play();
        else if (panel.activeSelf())
            panel.GetComponent<Btn_Game_Settings>()->SetBack();
        else
            settings->SetSetting();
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
    scenekit::CreateRunStateBar(root);
    ActionFeedback::Build(root);
    OutcomeStamp::Build(root);
    eng::SceneObject& panel = CreateSettingsPanel(root, SettingsPanelKind::Stage);
    AddSettingsButton(root, panel);
    canvas->AddComponent<UI_PracticeResult>();  // a practice try ends on its panel
    panel.transform().SetAsLastSibling();       // the open panel covers its own button
    if (eng::Transform* fade = root.FindChild("Fade")) fade->SetAsLastSibling();
    FirstRunCard::BuildIfDue(root);
}

eng::SceneBuilder WithStageSettings(eng::SceneBuilder builder) {
    return [builder = std::move(builder)] {
        builder();
        AddStageSettings();
    };
}
