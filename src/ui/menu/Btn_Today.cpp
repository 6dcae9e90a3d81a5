#include "ui/menu/Btn_Today.h"

#include "core/Catalogue.h"
#include "core/TodayRun.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "ui/menu/Btn_Game_Start.h"
#include "ui/settings/UiKit.h"

namespace {
// Between the logo and the normal start button.
constexpr eng::Vec2 kTodayAt{0, 45};
constexpr eng::Vec2 kTodaySize{460, 130};
constexpr int kTodayFont = 56;
constexpr eng::Vec2 kNoteAt{330, 45};
constexpr eng::Vec2 kNoteSize{190, 110};
constexpr int kNoteFont = 34;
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
    eng::Button* button = uikit::CreateLabelButton(Btn_Today::kButtonName, canvas, "Medium_Orange", Tr("menu.today"),
                                                   kTodayFont, kTodayAt, kTodaySize);
    auto* start = button->sceneObject().AddComponent<Btn_Game_Start>();
    start->MainScene = &mainScene;
    Btn_Today* today = button->sceneObject().AddComponent<Btn_Today>();
    button->onClick.AddListener([today] { today->Press(); });
    if (TodayRun::PlayedToday())
        uikit::CreateInkText(Btn_Today::kNoteName, canvas, Tr("menu.today_played"), kNoteFont, kNoteAt, kNoteSize);
}
