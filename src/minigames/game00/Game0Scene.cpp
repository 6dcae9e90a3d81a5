#include "minigames/game00/Game0Scene.h"

#include <string>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game00/Game0_Control.h"

namespace {
// A 4 × 4 board: enough cells that counting is a real task inside the short look, and the
// right answer (1 … 13) stays within the 1 … 16 numbers the buttons offer.
constexpr int kBoardColumns = 4;
constexpr int kBoardRows = 4;
// The answer comes after the tent has closed, from memory: five seconds is time to pick
// among six numbers without time to dither.
constexpr float kStageSeconds = 5.0f;

// Layout on the 1080-wide canvas, centred vertically.
constexpr float kBoardSize = 800;
constexpr float kBoardY = 40;
constexpr float kCellPitch = 190;
constexpr float kFruitSize = 150;
constexpr float kTentSize = 880;
constexpr eng::Vec2 kTargetPlace{0, 620};
constexpr float kTargetSize = 240;
constexpr float kTargetFruitSize = 160;
constexpr float kAnswerSize = 190;
constexpr float kAnswerPitch = 250;
constexpr float kAnswerRowsY[] = {-520, -750};
constexpr int kAnswerFontSize = 96;
// The instruction shows over the answer buttons: they read "?" and take no tap until the
// tent has closed, while the board it would otherwise cover opens within the first second on
// the fast bands.
constexpr eng::Vec2 kInstructionAt{0, (kAnswerRowsY[0] + kAnswerRowsY[1]) / 2};
// Before the tent opens the target is a silhouette: the player learns what to count only
// as the board is revealed.
constexpr unsigned kSilhouetteColour = 0x3B2C4F;
constexpr unsigned kSkyColour = 0x8FD3F4;

void BuildBoard(eng::Transform& canvas, Game0_Control& control) {
    eng::Image* board =
        scenekit::CreateImage("Board", canvas, "Game/Game0/Board", {0, kBoardY}, {kBoardSize, kBoardSize});
    eng::Transform& cells = scenekit::CreateUiObject("FruitPicture", board->transform(), {0, 0}, {0, 0}).transform();
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardColumns; ++col) {
            eng::Vec2 at{(col - (kBoardColumns - 1) / 2.0f) * kCellPitch, ((kBoardRows - 1) / 2.0f - row) * kCellPitch};
            scenekit::CreateImage("Cell" + std::to_string(row * kBoardColumns + col), cells, "", at,
                                  {kFruitSize, kFruitSize});
        }
    }
    control.m_gFruitPicture = &cells.sceneObject();

    eng::Image* tent =
        scenekit::CreateImage("Tent", canvas, "Game/Game0/Tent", {0, kBoardY + kTentSize / 2}, {kTentSize, kTentSize});
    eng::RectTransform::Of(tent->sceneObject()).SetPivot({0.5f, 1});  // rolls up to its top edge
    control.m_lTent = &tent->sceneObject();
}

void BuildTarget(eng::Transform& canvas, Game0_Control& control) {
    eng::Image* plate =
        scenekit::CreateImage("Target", canvas, "Game/Game0/Target", kTargetPlace, {kTargetSize, kTargetSize});
    eng::Image* fruit =
        scenekit::CreateImage("TargetFruit", plate->transform(), "", {0, 0}, {kTargetFruitSize, kTargetFruitSize});
    fruit->SetColor(eng::Color::Hex(kSilhouetteColour));
    control.m_lFruit = fruit;
}

void BuildAnswers(eng::Transform& canvas, Game0_Control& control) {
    eng::Transform& row = scenekit::CreateUiObject("FruitBtn", canvas, {0, 0}, {0, 0}).transform();
    for (int i = 0; i < Game0_Control::kAnswerButtons; ++i) {
        eng::Vec2 at{(i % 3 - 1) * kAnswerPitch, kAnswerRowsY[i / 3]};
        eng::Button* button = scenekit::CreateButton("Answer" + std::to_string(i), row, "Game/Game0/Answer", at,
                                                     {kAnswerSize, kAnswerSize});
        eng::Text* label = scenekit::CreateText("Label", button->transform(), "?", kAnswerFontSize, {0, 6},
                                                {kAnswerSize, kAnswerSize});
        label->SetColor(eng::Color::Hex(scenekit::kCreamColour));
        label->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);
        button->onClick.AddListener([&control, i] { control.SetFruitCount(i); });
    }
    control.m_gFruitBtn = &row.sceneObject();
}

}  // namespace

void BuildGame0Scene() {
    scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    eng::Transform& canvas = scenekit::CreateCanvas();
    scenekit::CreateImage("Background", canvas, "Game/Game0/Background", {0, 0}, {1080, 2340});

    Game0_Control* control = eng::CreateObject("Game0_Control")->AddComponent<Game0_Control>();
    for (int kind = 0; kind < 4; ++kind) {
        control->m_sFruit.push_back(eng::Resources::Load<eng::Sprite>("Game/Game0/Fruit" + std::to_string(kind)));
    }
    BuildTarget(canvas, *control);
    BuildBoard(canvas, *control);
    BuildAnswers(canvas, *control);
    control->m_tTimer = scenekit::CreateTimerBar(canvas, kStageSeconds);
    scenekit::CreateInstruction(canvas, "instruction.count", kInstructionAt);
    scenekit::CreateFade(canvas);
}
