#include "minigames/game08/Game8Scene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/run/Canvas.h"
#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "kit/AnimatorFrames.h"
#include "kit/SceneKit.h"
#include "minigames/game08/Game8_Mgr.h"
#include "minigames/game08/Game8_Monster.h"
#include "minigames/game08/Game8_Player.h"
#include "services/BG_Scroller.h"
#include "services/ObjectPoolMgr.h"

namespace {
// A car is drawn 1.7 wide (its body 1.34, the wheels stick out); the outer lanes show whole on
// the narrowest screen the game supports (9:19.5), where the default camera shows 4.62 each side.
constexpr float kCarHalfWidth = 0.85f;
constexpr float kNarrowestAspect = 9.0f / 19.5f;
static_assert(eng::Camera::kDefaultOrthographicSize * kNarrowestAspect > 3.65f + kCarHalfWidth,
              "the outer lanes must be reachable and visible at 9:19.5");
// The car's box is a little inside its drawing, so a graze of the wheels is forgiven.
constexpr eng::Vec2 kCarBox{1.3f, 2.6f};
// A car lives 25.5 units of road (from y 14 to 11.5 below the centre): about 3.3 waves are on
// the road at once at every band, so 8 cars; two more spare.
constexpr int kCarPoolCount = 10;

// The character runs low on the road, so a car is seen 16 units before it arrives (1.3 s at
// the hardest speed) and the opening word fits below it.
constexpr eng::Vec3 kPlayerStart{0, -6.0f, 0};
// Zubo is drawn a third larger than elsewhere: seen from behind he is one round shape, and
// at this size he reads at a glance next to the 1.7-wide cars.
constexpr float kPlayerScale = 1.3f;
// His round body in the pose canvas (before the scale), a little narrower than the drawing.
constexpr eng::Vec2 kPlayerBox{0.75f, 0.65f};
constexpr eng::Vec2 kPlayerBoxCentre{0, -0.15f};
// Four run frames at about 11 frames a second.
constexpr float kRunSeconds = 4.0f / 11.0f;
constexpr float kPoseSeconds = 1.0f;

// Two road tiles as tall as the view, laid from the origin: the strip always covers the view.
constexpr int kRoadTiles = 2;
constexpr float kRoadTileHeight = 20.0f;

// Draw order in the world: road, cars, character.
constexpr int kRoadOrder = -100;
constexpr int kCarOrder = 1;
constexpr int kPlayerOrder = 2;
// Beyond the road tile (a view wider than 9:16) the verge goes on in the same grass.
constexpr unsigned kGrassColour = 0x78D36A;
// The opening word sits under the character, where the cars have already passed: it hides
// no car still to dodge and no lane to choose.
constexpr eng::Vec2 kInstructionFromBottom{0, 150};
// The cars come out from under an overpass whose front face ends where the top bar does, so
// the hearts, the timer and the pause button sit on it and never hide a car (the cars drive
// under the bridge, drawn over them). Its picture: 12 units wide like the road, 5 deep, the
// face's lower edge 0.4 above its bottom (the shadow below it is see-through).
constexpr int kBridgeOrder = 3;
constexpr float kBridgeWidth = 12.0f;
constexpr float kBridgeHeight = 5.0f;
constexpr float kBridgeShadow = 0.4f;

eng::ObjectTemplate CarTemplate() {
    std::array<std::shared_ptr<eng::Sprite>, Game8_Monster::kColours> pictures;
    for (int i = 0; i < Game8_Monster::kColours; ++i)
        pictures[i] = scenekit::Art(Game8_Monster::kCarPath + std::to_string(i));
    return [pictures] {
        eng::SceneObject* obj = eng::CreateObject(Game8_Mgr::kCarPool);
        obj->SetTag("Monster");
        obj->AddComponent<eng::SpriteRenderer>()->SetSprite(pictures[0]);
        obj->GetComponent<eng::SpriteRenderer>()->SetSortingOrder(kCarOrder);
        obj->AddComponent<eng::BoxCollider2D>()->SetSize(kCarBox);
        auto* car = obj->AddComponent<Game8_Monster>();
        car->m_strPoolName = Game8_Mgr::kCarPool;
        car->m_sprCar = pictures;
        return obj;
    };
}

eng::SceneObject* BuildRoad() {
    eng::SceneObject* road = eng::CreateObject("Road");
    auto* scroller = road->AddComponent<BG_Scroller>();
    scroller->m_eScroller = BG_Scroller::SCROLLER_BOTTOM_Y;
    for (int i = 0; i < kRoadTiles; ++i) {
        eng::SceneObject* tile = eng::CreateObject("RoadTile" + std::to_string(i), &road->transform());
        scenekit::WorldSprite(*tile, "Game/Game8/Road", kRoadOrder);
        tile->transform().SetPosition({0, static_cast<float>(i) * kRoadTileHeight, 0});
        scroller->m_tScroller.push_back(&tile->transform());
    }
    return road;
}

Game8_Player* BuildPlayer() {
    const std::string zubo = "Character/Zubo/";
    std::vector<std::string> run;
    for (int i = 0; i < 4; ++i) run.push_back(zubo + "BackRun" + std::to_string(i));
    eng::SceneObject* obj = eng::CreateObject("Game8_Player");
    obj->transform().SetPosition(kPlayerStart);
    obj->transform().SetLocalScale({kPlayerScale, kPlayerScale, 1});
    auto* renderer = obj->AddComponent<eng::SpriteRenderer>();
    renderer->SetSortingOrder(kPlayerOrder);
    auto* animator = obj->AddComponent<eng::Animator>();
    animator->AddBool(Game8_Player::kRunBool);
    animator->AddState(Game8_Player::kRunState, kRunSeconds).frames = run;
    animator->AddState(Game8_Player::kCheerState, kPoseSeconds).frames = {zubo + "Happy"};
    animator->AddState(Game8_Player::kFallState, kPoseSeconds).frames = {zubo + "Fall"};
    animator->AddTransition(Game8_Player::kRunState, Game8_Player::kCheerState).IfNot(Game8_Player::kRunBool);
    std::vector<std::string> pictures = run;
    pictures.insert(pictures.end(), {zubo + "Happy", zubo + "Fall"});
    scenekit::ShowAnimatorFrames(*animator, *renderer, pictures);
    // Cars carry no body: the character's kinematic body makes the trigger pairs.
    obj->AddComponent<eng::RigidBody2D>()->SetBodyType(eng::RigidBody2D::BodyType::Kinematic);
    auto* box = obj->AddComponent<eng::BoxCollider2D>();
    box->SetSize(kPlayerBox);
    box->SetOffset(kPlayerBoxCentre);
    box->SetTrigger(true);
    return obj->AddComponent<Game8_Player>();
}

void BuildBridge(const eng::Camera& camera) {
    const float halfWidth = camera.orthographicSize() * camera.aspect();
    const float topBar = Canvas::kTopBarDepth * 2 * halfWidth / static_cast<float>(Canvas::kReferenceWidth);
    const float scale = std::max(1.0f, 2 * halfWidth / kBridgeWidth);
    eng::SceneObject* bridge = eng::CreateObject(kBridgeName);
    scenekit::WorldSprite(*bridge, "Game/Game8/Bridge", kBridgeOrder);
    const float faceBottom = camera.orthographicSize() - topBar;
    bridge->transform().SetPosition({0, faceBottom + (kBridgeHeight / 2 - kBridgeShadow) * scale, 0});
    bridge->transform().SetLocalScale({scale, scale, 1});
}

void BuildInstruction(eng::Transform& canvas) {
    scenekit::CreateInstruction(canvas, "instruction.dodge");
    eng::RectTransform& word = eng::RectTransform::Of(canvas.GetChild(canvas.childCount() - 1)->sceneObject());
    word.SetAnchors({0.5f, 0}, {0.5f, 0});
    word.SetAnchoredPosition(kInstructionFromBottom);
}

}  // namespace

void BuildGame8Scene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kGrassColour));
    eng::SceneObject* road = BuildRoad();
    BuildBridge(*camera->GetComponent<eng::Camera>());
    auto* pools = eng::CreateObject("ObjectPoolMgr")->AddComponent<ObjectPoolMgr>();
    pools->objectpool = {PoolObject{Game8_Mgr::kCarPool, CarTemplate(), kCarPoolCount, {}}};
    Game8_Player* player = BuildPlayer();

    eng::Transform& canvas = scenekit::CreateCanvas();
    Timer* timer = scenekit::CreateTimerBar(canvas, Game8_Mgr::kStageSeconds);
    player->m_tTimer = timer;
    auto* control = eng::CreateObject("Game8_Mgr")->AddComponent<Game8_Mgr>();
    control->m_tTimer = timer;
    player->m_sMgr = control;
    control->m_gBackGround = road;
    BuildInstruction(canvas);
    scenekit::CreateFade(canvas);
}
