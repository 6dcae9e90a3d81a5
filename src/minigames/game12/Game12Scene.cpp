#include "minigames/game12/Game12Scene.h"

#include <string>
#include <vector>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/AnimatorFrames.h"
#include "kit/CounterPill.h"
#include "kit/SceneKit.h"
#include "minigames/game12/Game12_Player.h"
#include "minigames/game12/Game12_Seesaw.h"
#include "minigames/game12/Game12_Weinbeere.h"
#include "services/Effect_Star0.h"
#include "services/ObjectPoolMgr.h"

namespace {
// The board: 10 units long (the stars at ±4 sit 1 unit in from its ends, so a star at an end
// is reached before the edge) and half a unit thick, the pin at its centre.
constexpr eng::Vec2 kBoardBox{10.0f, 0.5f};
// Twice the character's mass: it tips to its stop in under a second when the character
// stands at an end, and turns slowly enough near the middle to be ridden across.
constexpr float kSeesawMass = 2.0f;
// The pillar's picture has the tip of its wedge 20 px below its top; that tip meets the pin.
constexpr float kPillarY = -5.8f;

// The character: a box a little narrower than the drawn body, standing on the board's middle.
// The 180 px pose canvas has its soles 76 px below its centre; the drawing is raised so the
// soles rest on the board's outline.
constexpr eng::Vec2 kCharacterBox{0.8f, 0.9f};
constexpr float kCharacterStartY = kBoardBox.y / 2 + kCharacterBox.y / 2 + 0.02f;
constexpr float kPoseRaise = 0.76f - kCharacterBox.y / 2 + 0.04f;
// Idle: nineteen beats of standing, one of blinking, over four seconds; the run cycle's four
// frames at eleven a second.
constexpr int kIdleStandFrames = 19;
constexpr float kIdleSeconds = 4.0f;
constexpr float kRunCycleSeconds = 4.0f / 11.0f;

// Stars: Game1's drawing at 0.6 (about 0.9 units across), a trigger of radius 0.5 in the
// world; they twinkle while they wait and burst when collected.
constexpr float kStarScale = 0.6f;
constexpr float kStarRadius = 0.5f;
constexpr float kStarTwinkleSeconds = 1.0f;
constexpr float kStarBurstSeconds = 0.35f;
// At most two stars are out at once (one bursting while the next fades in); one spare.
constexpr int kStarPoolCount = 3;

// The counter of stars still to collect: under the timer bar at the top left, level with the
// settings button on the right.
constexpr scenekit::CounterPillLayout kCounterLayout{{300, 130}, {180, -272}, {55, 4}, 72};
// The instruction shows in the empty sky above the seesaw: the character, the stars and the
// board are all below it.
constexpr eng::Vec2 kInstructionAt{0, 560};

// Drawing order in the world.
constexpr int kBackgroundOrder = -100;
constexpr int kPillarOrder = 0;
constexpr int kSeesawOrder = 1;
constexpr int kStarOrder = 2;
constexpr int kCharacterOrder = 3;
constexpr unsigned kSkyColour = 0x62C3F7;

std::vector<std::string> StarBurstFrames() {
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) frames.push_back("Game/Game12/StarBurst" + std::to_string(i));
    return frames;
}

eng::SceneObject* CreateStar() {
    const std::vector<std::string> twinkle{"Game/Game12/Star", "Game/Game12/Star_Twinkle"};
    const std::vector<std::string> burst = StarBurstFrames();
    eng::SceneObject* star = eng::CreateObject(Game12_Seesaw::kStarPool);
    star->SetTag(Game12_Player::kStarTag);
    star->transform().SetLocalScale({kStarScale, kStarScale, 1});
    eng::SpriteRenderer* renderer = scenekit::WorldSprite(*star, twinkle.front(), kStarOrder);
    // Its own kinematic body keeps the trigger out of the seesaw's mass; it rides the board
    // through its parent.
    star->AddComponent<eng::RigidBody2D>()->SetBodyType(eng::RigidBody2D::BodyType::Kinematic);
    auto* trigger = star->AddComponent<eng::CircleCollider2D>();
    trigger->SetRadius(kStarRadius / kStarScale);
    trigger->SetTrigger(true);
    auto* animator = star->AddComponent<eng::Animator>();
    animator->AddBool(Game12_Player::kStarEndBool);
    animator->AddState("Twinkle", kStarTwinkleSeconds).frames = twinkle;
    animator->AddState(Effect_Star0::kEndState, kStarBurstSeconds, false).frames = burst;
    animator->AddTransition("Twinkle", Effect_Star0::kEndState).If(Game12_Player::kStarEndBool);
    std::vector<std::string> pictures = twinkle;
    pictures.insert(pictures.end(), burst.begin(), burst.end());
    scenekit::ShowAnimatorFrames(*animator, *renderer, pictures);
    star->AddComponent<Effect_Star0>()->m_PoolName = Game12_Seesaw::kStarPool;
    star->AddComponent<Game12_Weinbeere>();
    return star;
}

void BuildPools() {
    auto* pools = eng::CreateObject("ObjectPoolMgr")->AddComponent<ObjectPoolMgr>();
    pools->objectpool = {PoolObject{Game12_Seesaw::kStarPool, CreateStar, kStarPoolCount, {}}};
}

eng::SceneObject* BuildSeesaw() {
    scenekit::WorldSprite(*eng::CreateObject("Pillar"), "Game/Game12/Pillar", kPillarOrder)
        ->transform()
        .SetPosition({0, kPillarY, 0});
    eng::SceneObject* seesaw = eng::CreateObject("Game12_Seesaw");
    scenekit::WorldSprite(*seesaw, "Game/Game12/Seesaw", kSeesawOrder);
    seesaw->AddComponent<eng::BoxCollider2D>()->SetSize(kBoardBox);
    auto* body = seesaw->AddComponent<eng::RigidBody2D>();
    body->SetMass(kSeesawMass);
    // Both axes frozen: the engine pins the board at its origin and leaves it free to turn.
    body->SetConstraints(eng::RigidBody2D::kFreezePosition);
    seesaw->AddComponent<Game12_Seesaw>();
    return seesaw;
}

void BuildFigure(eng::SceneObject& character) {
    const std::string folder = "Character/Zubo/";
    eng::SceneObject* figure = eng::CreateObject("Zubo", &character.transform());
    figure->transform().SetLocalPosition({0, kPoseRaise, 0});
    eng::SpriteRenderer* renderer = scenekit::WorldSprite(*figure, folder + "Stand", kCharacterOrder);
    auto* animator = figure->AddComponent<eng::Animator>();
    animator->AddBool(Game12_Player::kRunBool);
    eng::AnimatorState& idle = animator->AddState("Idle", kIdleSeconds);
    idle.frames.assign(kIdleStandFrames, folder + "Stand");
    idle.frames.push_back(folder + "Blink");
    std::vector<std::string> run;
    for (int i = 0; i < 4; ++i) run.push_back(folder + "Run" + std::to_string(i));
    animator->AddState("Run", kRunCycleSeconds).frames = run;
    animator->AddTransition("Idle", "Run").If(Game12_Player::kRunBool);
    animator->AddTransition("Run", "Idle").IfNot(Game12_Player::kRunBool);
    run.insert(run.begin(), {folder + "Stand", folder + "Blink"});
    scenekit::ShowAnimatorFrames(*animator, *renderer, run);
}

Game12_Player* BuildCharacter(eng::SceneObject& seesaw) {
    eng::SceneObject* character = eng::CreateObject("Game12_Player");
    character->transform().SetPosition({0, kCharacterStartY, 0});
    character->AddComponent<eng::RigidBody2D>()->SetFreezeRotation(true);
    character->AddComponent<eng::BoxCollider2D>()->SetSize(kCharacterBox);
    BuildFigure(*character);
    auto* player = character->AddComponent<Game12_Player>();
    player->m_gObject_Seesaw = &seesaw;
    return player;
}

// The whole screen steers: the opening word must not catch the touches under it.
void LetTouchesThrough(eng::Transform& canvas, const char* name) {
    if (eng::Transform* child = canvas.FindChild(name)) {
        if (auto* text = child->sceneObject().GetComponent<eng::Text>()) text->SetRaycastTarget(false);
    }
}

}  // namespace

void BuildGame12Scene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    scenekit::CreateWorldBackground(*camera, "Game/Game12/Background", kBackgroundOrder);
    BuildPools();
    eng::SceneObject* seesaw = BuildSeesaw();
    Game12_Player* player = BuildCharacter(*seesaw);

    eng::Transform& canvas = scenekit::CreateCanvas();
    player->m_tTimer = scenekit::CreateTimerBar(canvas, Game12_Player::kBalance[0].seconds);
    player->m_tStarCount =
        scenekit::CreateCounterPill(canvas, "StarCounter", "Game/Game12/StarCounter", kCounterLayout);
    scenekit::CreateInstruction(canvas, "instruction.collect", kInstructionAt, scenekit::Gesture::Hold);
    LetTouchesThrough(canvas, "Instruction");
    scenekit::CreateFade(canvas);
}
