#pragma once
// Places the settings and pause panel ("Panel_Setting", inactive) under a canvas and returns
// its root. Its contents, Btn_Game_Settings on the root included, are built when it first
// opens (LazyPanel::Open). A stage's panel pauses the run and offers resume, home and
// restart; the main menu's panel only goes back.
namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

enum class SettingsPanelKind { Stage, Menu };

eng::SceneObject& CreateSettingsPanel(eng::Transform& canvas, SettingsPanelKind kind);
