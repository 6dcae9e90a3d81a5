#include "minigames/game05/Game5Scene.h"

#include <memory>
#include <string>

#include "core/run/Timer.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game05/Game5_GameMgr.h"
#include "minigames/game05/Game5_Monster.h"
#include "minigames/game05/Game5_Plate.h"
#include "minigames/game05/Game5_Player.h"
#include "minigames/game05/Game5_Player_Bullet.h"
#include "services/ObjectPoolMgr.h"

namespace {
// One held and at most four falling (a drop every 0.5 s, 1.5 s of fall): eight leave room.
constexpr int kApplePoolCount = 8;
// The apple's round body (radius 0.7 of its 1.8-unit picture) before the held scale.
constexpr float kAppleRadius = 0.7f;

// The monster stands at x = 0 (its pile is placed at world x -0.7, 0.7 and 0) on the far
// hill, clear of the counter and the timer bar below it; its trigger covers the basket
// and the body, from 0.6 above its centre to 1.4 below.
constexpr eng::Vec2 kMonsterAt{0, -5.2f};
constexpr eng::Vec2 kMonsterTrigger{2.6f, 2.0f};
constexpr eng::Vec2 kMonsterTriggerCentre{0, -0.4f};
constexpr float kPileAppleScale = 0.6f;
// The plate is under the right-hand part of the walk, 0.62 of the half width out, so the
// crane's pause at the right-hand turn is over it: a good apple let go there is lost. Its
// trigger covers the dish.
constexpr float kPlateXOfHalfWidth = 0.62f;
constexpr float kPlateY = -6.0f;
constexpr eng::Vec2 kPlateTrigger{2.3f, 0.5f};
constexpr eng::Vec2 kPlateTriggerCentre{0, 0.2f};
// The crane's pieces relative to the character (its claw's hinge): the cab's hinge meets
// it, the fingers hang from the hub, the rail runs through the cab's wheels.
constexpr float kHeadAbove = 0.9f;
constexpr eng::Vec3 kLeftFinger{-0.24f, -0.98f, 0};
constexpr eng::Vec3 kRightFinger{0.24f, -0.98f, 0};
constexpr float kRailAbove = 1.16f;

// Draw order in the world: orchard, rail, monster and plate (the pile's first two apples
// behind the basket's rim at 0, the third in front at 2), the claw, falling and held apples,
// the claw's fingers round them, the cab.
constexpr int kMachineOrder = 1;
constexpr int kMonsterOrder = 1;
constexpr int kClawOrder = 3;
constexpr int kAppleOrder = 4;
constexpr int kFingerOrder = 5;
constexpr int kCabOrder = 6;

// The rail runs 0.34 below the top of the view, so the timer bar goes to the bottom edge,
// with the apple counter over it, under the monster (centred, as the monster is).
constexpr float kTimerBarFromBottom = 110;
constexpr eng::Vec2 kCounterSize{220, 110};
constexpr float kCounterFromBottom = 232;
constexpr eng::Vec2 kCounterNumberAt{46, 4};
constexpr int kCounterFontSize = 64;
// Play starts at once: the instruction shows over the empty middle of the fall.
constexpr eng::Vec2 kInstructionAt{0, 60};
// Under the word, and going with it: where each kind of apple goes, or a first-time player
// waits with a rotten apple for the time to run out.
constexpr eng::Vec2 kRuleAt{0, -150};
constexpr eng::Vec2 kRuleSize{1000, 150};
constexpr int kRuleFontSize = 56;
constexpr unsigned kSkyColour = 0x86D3FF;

using scenekit::Art;

eng::SceneObject* WorldSprite(const std::string& name, eng::Transform* parent, const std::string& path, int order) {
    eng::SceneObject* obj = eng::CreateObject(name, parent);
    auto* renderer = obj->AddComponent<eng::SpriteRenderer>();
    renderer->SetSprite(Art(path));
    renderer->SetSortingOrder(order);
    return obj;
}

void AddTrigger(eng::SceneObject& obj, eng::Vec2 size, eng::Vec2 centre) {
    auto* box = obj.AddComponent<eng::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(centre);
    box->SetTrigger(true);
}

eng::SceneObject* CreateApple() {
    eng::SceneObject* apple = WorldSprite(Game5_Player::kApplePool, nullptr, Game5_Player::kGoodApple, kAppleOrder);
    apple->SetTag("Player_Bullet");
    // The monster and the plate carry no body: the apple's kinematic body makes the pairs.
    apple->AddComponent<eng::RigidBody2D>()->SetBodyType(eng::RigidBody2D::BodyType::Kinematic);
    apple->AddComponent<eng::CircleCollider2D>()->SetRadius(kAppleRadius);
    apple->AddComponent<Game5_Player_Bullet>()->m_strPoolName = Game5_Player::kApplePool;
    return apple;
}

eng::SceneObject* CreatePileApple() {
    eng::SceneObject* apple = WorldSprite("PileApple", nullptr, Game5_Player::kGoodApple, 0);
    apple->transform().SetLocalScale({kPileAppleScale, kPileAppleScale, 1});
    return apple;
}

void BuildCrane(eng::Vec2 half) {
    const float walkY = half.y - Game5_Player::kWalkBelowTop;
    const float leftX = Game5_Player::kTurnInset - half.x;
    eng::SceneObject* machine = WorldSprite("Machine", nullptr, "Game/Game5/Machine", kMachineOrder);
    machine->transform().SetPosition({0, walkY + kRailAbove, 0});

    eng::SceneObject* claw = WorldSprite("Game5_Player", nullptr, "Game/Game5/Game5_Player/Body", kClawOrder);
    claw->transform().SetPosition({leftX, walkY, 0});
    auto* player = claw->AddComponent<Game5_Player>();
    player->gLeftArm = WorldSprite("Arm_L", &claw->transform(), "Game/Game5/Game5_Player/Arm_L", kFingerOrder);
    player->gLeftArm->transform().SetLocalPosition(kLeftFinger);
    player->gRightArm = WorldSprite("Arm_R", &claw->transform(), "Game/Game5/Game5_Player/Arm_R", kFingerOrder);
    player->gRightArm->transform().SetLocalPosition(kRightFinger);
    player->gHead = WorldSprite("Head", nullptr, "Game/Game5/Game5_Player/Head", kCabOrder);
    player->gHead->transform().SetPosition({leftX, walkY + kHeadAbove, 0});
}

eng::Text* BuildCounter(eng::Transform& canvas) {
    eng::Image* pill =
        scenekit::CreateImage("AppleCounter", canvas, "Game/Game5/Counter", {0, kCounterFromBottom}, kCounterSize);
    eng::RectTransform::Of(pill->sceneObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
    eng::Text* number = scenekit::CreateText("Count", pill->transform(), "", kCounterFontSize, kCounterNumberAt,
                                             {kCounterSize.y * 1.2f, kCounterSize.y});
    number->SetColor(eng::Color::Hex(scenekit::kCreamColour));
    number->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);
    return number;
}

Timer* BuildTimerBar(eng::Transform& canvas) {
    Timer* timer = scenekit::CreateTimerBar(canvas, Game5_GameMgr::kStageSeconds);
    eng::RectTransform& bar = eng::RectTransform::Of(timer->sceneObject());
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.SetAnchoredPosition({0, kTimerBarFromBottom});
    return timer;
}

}  // namespace

void BuildGame5Scene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    scenekit::CreateWorldBackground(*camera, "Game/Game5/Background");
    // The camera is not the main one until the scene runs: measure the view through it.
    const eng::Camera& view = *camera->GetComponent<eng::Camera>();
    const eng::Vec2 half{view.orthographicSize() * view.aspect(), view.orthographicSize()};

    auto* pools = eng::CreateObject("ObjectPoolMgr")->AddComponent<ObjectPoolMgr>();
    pools->objectpool = {PoolObject{Game5_Player::kApplePool, CreateApple, kApplePoolCount, {}}};
    BuildCrane(half);

    eng::SceneObject* monster = WorldSprite(Game5_Monster::kObjectName, nullptr, "Game/Game5/Monster", kMonsterOrder);
    monster->transform().SetPosition({kMonsterAt.x, kMonsterAt.y, 0});
    AddTrigger(*monster, kMonsterTrigger, kMonsterTriggerCentre);
    auto* catcher = monster->AddComponent<Game5_Monster>();
    catcher->gApple = CreatePileApple;

    eng::SceneObject* plate = WorldSprite(Game5_Plate::kObjectName, nullptr, "Game/Game5/Plate", kMonsterOrder);
    plate->transform().SetPosition({kPlateXOfHalfWidth * half.x, kPlateY, 0});
    AddTrigger(*plate, kPlateTrigger, kPlateTriggerCentre);
    auto* dish = plate->AddComponent<Game5_Plate>();

    eng::Transform& canvas = scenekit::CreateCanvas();
    Timer* timer = BuildTimerBar(canvas);
    catcher->m_tTimer = timer;
    dish->m_tTimer = timer;
    catcher->m_tAppleCount = BuildCounter(canvas);
    auto* control = eng::CreateObject("Game5_GameMgr")->AddComponent<Game5_GameMgr>();
    control->m_tTimer = timer;
    catcher->m_sGameMgr = control;
    dish->m_sGameMgr = control;
    scenekit::CreateInstruction(canvas, "instruction.drop", kInstructionAt, scenekit::Gesture::Tap);
    if (eng::Transform* word = canvas.FindChild("Instruction")) {
        eng::Text* rule = scenekit::CreateText("Rule", *word, Tr("game5.rule"), kRuleFontSize, kRuleAt, kRuleSize);
        rule->SetColor(eng::Color::Hex(scenekit::kCreamColour));
        rule->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);
        rule->SetRaycastTarget(false);
    }
    scenekit::CreateFade(canvas);
}
