#pragma once
// The menu's TODAY button: today's run (core/run/TodayRun.h), started as a normal run is, on the
// day's seven mini-games. Its label says when today's scored attempt is used. The menu being
// shown ends a day's run for the run rules (its waking clears TodayRun).
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

class Btn_Today : public eng::Component {
public:
    static constexpr const char* kButtonName = "Btn_Today";

    void Press();

protected:
    void Awake() override;
};

// The button, beside the practice button; it starts through the menu's Scene_Change.
void CreateTodayButton(eng::Transform& canvas, eng::SceneObject& mainScene);
