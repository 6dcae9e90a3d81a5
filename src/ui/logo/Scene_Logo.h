#pragma once
// The first scene's controller: plays the logo sound and moves on to the main menu.
#include <string>

#include "engine/scene/Component.h"

class Scene_Logo : public eng::Component {
public:
    std::string NextScene;
    static constexpr float kShowSeconds = 1.0f;

protected:
    void Start() override;

private:
    eng::Routine MoveOn();
};
