#pragma once
// The settings button of a stage scene: it opens the pause panel, the child "Panel_Setting"
// of the scene's "Canvas", freezing game time. Taps in the scene's first 1.5 s (while it
// fades in) and once the stage has reported its outcome are ignored. When the program is
// sent to the background during the stage the panel opens by itself, so nothing runs on
// while the player is away.
#include "engine/Component.h"

namespace eng {
class SceneObject;
}

class Btn_Settings : public eng::Component {
public:
    eng::SceneObject* m_gSettings = nullptr;
    bool m_bFade = false;

    static constexpr const char* kPanelName = "Panel_Setting";
    static constexpr float kFadeSeconds = 1.5f;

    void SetSetting();
    void SetFade();
    // A scene change is under way (or there is no run core): no panel may open now.
    static bool SceneChanging();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void Open();
};
