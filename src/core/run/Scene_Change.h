#pragma once
// Lets a scene ask once for the next mini-game (the menu's start button uses it).
#include "engine/scene/Component.h"

class Scene_Change : public eng::Component {
public:
    void SceneChange();

private:
    bool m_bSceneChagne = false;
};
