#include "ui/menu/Btn_Today.h"

#include "core/run/TodayRun.h"
#include "core/text/Catalogue.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/menu/Btn_Game_Start.h"
#include "ui/settings/UiKit.h"

namespace {
// Beside the practice button, under the start buttons: the game's other two ways to play.
constexpr eng::Vec2 kTodayAt{265, -725};
constexpr eng::Vec2 kTodaySize{500, 150};
constexpr int kTodayFont = 56;
}  // namespace

void Btn_Today::Awake() { TodayRun::End(); }

// The run starts as a normal one does; a tap while another start is under way is nothing.
void Btn_Today::Press() {
    if (Btn_Game_Start::RunStarting()) return;
    auto* start = GetComponent<Btn_Game_Start>();
    if (start == nullptr) return;
    TodayRun::Begin();
    start->GameStart(false);
}

void CreateTodayButton(eng::Transform& canvas, eng::SceneObject& mainScene) {
    // Once today's scored attempt is used the button says that another one plays for fun.
    const char* label = TodayRun::PlayedToday() ? "menu.today_played" : "menu.today";
    eng::Button* button = uikit::CreateLabelButton(Btn_Today::kButtonName, canvas, "Medium_Orange", Tr(label),
                                                   kTodayFont, kTodayAt, kTodaySize);
    auto* start = button->sceneObject().AddComponent<Btn_Game_Start>();
    start->MainScene = &mainScene;
    Btn_Today* today = button->sceneObject().AddComponent<Btn_Today>();
    button->onClick.AddListener([today] { today->Press(); });
}
