#pragma once
// The main menu's controller: each time the menu loads it restarts the menu music, shows
// the banner and applies the stored sound switches.
#include "engine/scene/Component.h"

class Scene_Main : public eng::Component {
public:
    static constexpr float kMusicVolume = 0.5f;

protected:
    void Awake() override;
};
