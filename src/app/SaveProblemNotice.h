#pragma once
// One line across the top of the screen, over every scene, while the player's progress is
// not being saved (UnsavedProgress: the save, the records or the settings); the game plays on
// beneath it. The cause is in the
// log, which the player does not see.
#include "engine/Engine.h"
#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
}

class SaveProblemNotice : public eng::EngineSystem {
public:
    static constexpr const char* kObjectName = "SaveProblemNotice";
    static constexpr const char* kText = "PROGRESS NOT SAVED - CHECK THE SAVE FOLDER";
    // Above the house ads (1000): the notice must stay readable whatever is open.
    static constexpr int kSortingOrder = 1100;

    void LateFrame() override;

private:
    eng::SceneObject& Notice();

    eng::Ref<eng::SceneObject> notice_;
};
