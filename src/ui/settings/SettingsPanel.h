#pragma once
// Builds the settings and pause panel ("Panel_Setting", inactive, with Btn_Game_Settings)
// under a canvas. A stage's panel pauses the run and offers resume, home and restart; the
// main menu's panel only goes back.
namespace eng {
class Transform;
}

class Btn_Game_Settings;

enum class SettingsPanelKind { Stage, Menu };

Btn_Game_Settings& CreateSettingsPanel(eng::Transform& canvas, SettingsPanelKind kind);
