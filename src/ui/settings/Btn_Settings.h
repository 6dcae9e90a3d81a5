#pragma once
// The settings button of a stage scene: it opens the pause panel, the child "Panel_Setting"
// of the scene's "Canvas", freezing game time. Taps while the scene fades in and once the
// stage is decided (its outcome stamp is up) are ignored. When the program is
// sent to the background during the stage the panel opens by itself, so nothing runs on
// while the player is away.
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class Btn_Settings : public eng::Component {
public:
    eng::SceneObject* m_gSettings = nullptr;

    static constexpr const char* kPanelName = "Panel_Setting";

    void SetSetting();
    // A scene change is under way (or there is no run core): no panel may open now.
    static bool SceneChanging();
    // The stage has its outcome (its stamp shows), though it may not have reported it yet.
    static bool StageDecided();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void Open();
};
