#include "minigames/game02/Game2Scene.h"

#include <memory>
#include <string>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "kit/SceneKit.h"
#include "minigames/game02/Game2_Btn_Fruit.h"
#include "minigames/game02/Game2_ConveyorBelt_Scroller.h"
#include "minigames/game02/Game2_Fruit_Mgr.h"

namespace {
// Five kinds, one button each: the row needs at least five buttons for the answer places,
// and five shapes stay easy to tell apart at a glance.
constexpr int kFruitKinds = 5;
// Up to five presses from memory: about one a second, with no time to dither.
constexpr float kStageSeconds = 5.0f;

// The belt: pieces drawn at twice their baked size are 12 units wide, wider than the widest
// (9:16) view, so at the 0.6-width spacing the wrap never opens a gap; two pieces suffice.
constexpr float kBeltScale = 2.0f;
constexpr int kBeltPieces = 2;
// The belt's running surface lies under the parading fruits' feet (they ride at y = 1).
constexpr float kBeltY = -1.3f;
// The parade draws fruits at twice their sprite size; baked finer than the world art, a
// fruit is 2.4 units wide and so wholly off screen where it enters and where it stops.
constexpr float kFruitPixelsPerUnit = 150.0f;
// A machine at each edge that the fruits come out of and go into, drawn over them; its
// mouth is level with the parade.
constexpr float kHousingScale = 1.5f;
constexpr float kHousingY = 1.1f;
constexpr float kHousingInset = 0.35f;  // of its width inside the view
constexpr int kHousingSortingOrder = 3;

// Canvas layout: the buttons 200 apart near the bottom, the answer row 360 above them,
// both clear of the belt; the instruction over the empty wall above the belt.
constexpr float kButtonRowY = -760;
constexpr float kButtonPitch = 200;
constexpr float kButtonSize = 190;
constexpr float kIconSize = 150;
constexpr float kSlotSize = 170;
// The place of each fruit that has ridden past shows its number, so two equal fruits in a row
// read as two.
constexpr int kSlotCountFontSize = 96;
constexpr eng::Vec2 kInstructionAt{0, 520};
constexpr unsigned kWallColour = 0xDDF1CF;

using scenekit::Art;

std::string FruitPath(const char* name, int kind) { return "Game/Game2/" + std::string(name) + std::to_string(kind); }

eng::ObjectTemplate FruitTemplate(int kind) {
    std::shared_ptr<eng::Sprite> baked = Art(FruitPath("Fruit", kind));
    auto sprite = baked ? std::make_shared<eng::Sprite>(baked->texture(), baked->rect(), kFruitPixelsPerUnit) : nullptr;
    return [sprite, kind] {
        eng::SceneObject* fruit = eng::CreateObject("Fruit" + std::to_string(kind));
        fruit->AddComponent<eng::SpriteRenderer>()->SetSprite(sprite);
        return fruit;
    };
}

eng::ObjectTemplate IconTemplate(int kind) {
    std::shared_ptr<eng::Sprite> sprite = Art(FruitPath("Icon", kind));
    return [sprite, kind] {
        eng::SceneObject* icon = eng::CreateObject("Icon" + std::to_string(kind));
        eng::RectTransform::Of(*icon).SetSizeDelta({kIconSize, kIconSize});
        auto* image = icon->AddComponent<eng::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
        return icon;
    };
}

void BuildBelt(const eng::Camera& camera) {
    auto* scroller = eng::CreateObject("ConveyorBelt")->AddComponent<Game2_ConveyorBelt_Scroller>();
    std::shared_ptr<eng::Sprite> piece = Art("Game/Game2/Belt");
    const float pitch = piece ? piece->size().x * kBeltScale * Game2_ConveyorBelt_Scroller::kPieceSpacing : 0;
    for (int i = 0; i < kBeltPieces; ++i) {
        eng::SceneObject* obj = eng::CreateObject("Belt" + std::to_string(i), &scroller->transform());
        obj->AddComponent<eng::SpriteRenderer>()->SetSprite(piece);
        obj->transform().SetPosition({pitch * static_cast<float>(i), kBeltY, 0});
        obj->transform().SetLocalScale({kBeltScale, kBeltScale, 1});
        scroller->m_tConveyorBelt.push_back(&obj->transform());
    }
    const float halfWidth = camera.orthographicSize() * camera.aspect();
    std::shared_ptr<eng::Sprite> housing = Art("Game/Game2/Belt_End");
    const float housingWidth = housing ? housing->size().x * kHousingScale : 0;
    for (int side = -1; side <= 1; side += 2) {
        eng::SceneObject* obj = eng::CreateObject(side < 0 ? "BeltEnd_Left" : "BeltEnd_Right");
        auto* renderer = obj->AddComponent<eng::SpriteRenderer>();
        renderer->SetSprite(housing);
        renderer->SetSortingOrder(kHousingSortingOrder);
        renderer->SetFlipX(side > 0);  // the right one faces the other way: fruits come out
        const float x = static_cast<float>(side) * (halfWidth - housingWidth * (kHousingInset - 0.5f));
        obj->transform().SetPosition({x, kHousingY, 0});
        obj->transform().SetLocalScale({kHousingScale, kHousingScale, 1});
    }
}

float ButtonX(int kind) { return (static_cast<float>(kind) - (kFruitKinds - 1) / 2.0f) * kButtonPitch; }

// The empty answer places live on a canvas of their own under the main one, so the icons
// that fly into them (put first on the main canvas) are drawn over them.
void BuildAnswerSlots(Game2_Fruit_Mgr& mgr) {
    eng::SceneObject* back = eng::UiCanvas::Create("SlotCanvas");
    back->GetComponent<eng::UiCanvas>()->SetSortingOrder(-1);
    eng::Transform& slots = scenekit::CreateUiObject("AnswerSlots", back->transform(), {0, 0}, {0, 0}).transform();
    for (int i = 0; i < kFruitKinds; ++i) {
        eng::Image* slot = scenekit::CreateImage("Slot" + std::to_string(i), slots, "Game/Game2/Slot", {ButtonX(i), 0},
                                                 {kSlotSize, kSlotSize});
        eng::Text* count =
            scenekit::CreateText(Game2_Fruit_Mgr::kSlotCountName, slot->transform(), std::to_string(i + 1),
                                 kSlotCountFontSize, {0, 0}, {kSlotSize, kSlotSize});
        count->SetColor(eng::Color::Hex(scenekit::kInkColour));
        count->SetRaycastTarget(false);
        count->sceneObject().SetActive(false);
    }
    mgr.m_gAnswerSlots = &slots.sceneObject();
}

void BuildButtons(eng::Transform& canvas, Game2_Fruit_Mgr& mgr) {
    eng::Transform& row = scenekit::CreateUiObject("Btn_Fruit", canvas, {0, kButtonRowY}, {0, 0}).transform();
    auto* forward = row.sceneObject().AddComponent<Game2_Btn_Fruit>();
    forward->m_gFruitMgr = &mgr.sceneObject();
    for (int kind = 0; kind < kFruitKinds; ++kind) {
        eng::Button* button = scenekit::CreateButton("Fruit" + std::to_string(kind), row, "Game/Game2/Button",
                                                     {ButtonX(kind), 0}, {kButtonSize, kButtonSize});
        scenekit::CreateImage("Icon", button->transform(), FruitPath("Icon", kind), {0, 6}, {kIconSize, kIconSize});
        button->SetInteractable(false);
        button->onClick.AddListener([forward, kind] { forward->SetFruit(kind); });
    }
    mgr.m_gBtn_Fruit = &row.sceneObject();
}

}  // namespace

void BuildGame2Scene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kWallColour));
    scenekit::CreateWorldBackground(*camera, "Game/Game2/Background");
    BuildBelt(*camera->GetComponent<eng::Camera>());

    auto* mgr = eng::CreateObject("Game2_Fruit_Mgr")->AddComponent<Game2_Fruit_Mgr>();
    for (int kind = 0; kind < kFruitKinds; ++kind) {
        mgr->m_gFruit.push_back(FruitTemplate(kind));
        mgr->m_gFruit_Select.push_back(IconTemplate(kind));
    }
    BuildAnswerSlots(*mgr);
    eng::Transform& canvas = scenekit::CreateCanvas();
    mgr->m_gCanvs = &canvas.sceneObject();
    BuildButtons(canvas, *mgr);
    mgr->m_tTimer = scenekit::CreateTimerBar(canvas, kStageSeconds);
    scenekit::CreateInstruction(canvas, "instruction.repeat", kInstructionAt);
    scenekit::CreateFade(canvas);
}
