#include "minigames/game14/Game14Scene.h"

#include <string>
#include <utility>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/AnimatorFrames.h"
#include "kit/SceneKit.h"
#include "minigames/game14/Game14_BtnJump.h"
#include "minigames/game14/Game14_Hole.h"
#include "minigames/game14/Game14_Mgr.h"
#include "minigames/game14/Game14_Monster.h"
#include "minigames/game14/Game14_Player.h"
#include "services/ObjectPoolMgr.h"

namespace {
// A 16-unit-tall view shows the character's step and five steps above it, each step big
// enough (2.6 units, a fifth of the screen's height apart) to read its foothold at a glance.
constexpr float kCameraSize = 8.0f;
// The camera starts one step pitch up, so the character's step sits in the lower quarter of
// the view, above the buttons, and the column rises over the rest of the screen.
constexpr float kCameraStartY = Game14_Mgr::kStepPitch;
// Every step and foothold of the hardest band is out at once; one hole opens per stage.
constexpr int kStepPoolCount = Game14_Mgr::kMostMonsters;
constexpr int kHolePoolCount = 1;

// The character's pose canvas has its soles 0.76 below its centre; raised so the soles rest
// on the foothold (0.1 above the step), with the character's origin 0.5 above the step.
constexpr float kPoseRaise = 0.36f;
constexpr float kRunSeconds = 0.36f;  // four frames at about 11 a second
// The hole's drawing is centred on the step's top face, where the character stands.
constexpr float kHoleDrawingY = Game14_Mgr::kFootholdRaise;
// The grass the column starts from: its top edge is just under the first step.
constexpr float kGroundTopY = Game14_Mgr::kFirstStepY - 0.35f;
constexpr float kGroundHalfHeight = 2.0f;
// Clouds drift past the column as the camera climbs, every few units, left and right.
constexpr float kCloudPitch = 4.5f;
constexpr int kClouds = 13;
constexpr float kCloudX = 3.4f;

// Drawing order in the world, back to front.
constexpr int kBackgroundOrder = -100;
constexpr int kCloudOrder = -50;
constexpr int kGroundOrder = -10;
constexpr int kStepOrder = 0;
constexpr int kFootholdOrder = 1;
constexpr int kHoleOrder = 2;
constexpr int kFlagOrder = 3;
constexpr int kCharacterOrder = 4;
constexpr unsigned kSkyColour = 0x8FD6FA;

// Canvas layout: the three buttons in a row near the bottom edge (anchored there, so they stay
// under the character's step on every screen), a thumb's width apart.
constexpr float kButtonRowFromBottom = 230;
constexpr float kButtonPitch = 310;
constexpr float kButtonSize = 250;
// The instruction sits in the gap between the third and fourth steps above the character
// (4.75 units over the camera's centre), so it covers no step while the stage opens; the
// first press retires it before the camera climbs a step under it.
constexpr float kInstructionWorldY = 4.75f;

const char* const kYorri = "Character/Yorri/";

std::string Path(const char* folder, const std::string& name) { return std::string(folder) + name; }

eng::SceneObject* Drawing(eng::Transform& parent, const std::string& name, const std::string& art, eng::Vec3 at,
                          int order) {
    eng::SceneObject* obj = eng::CreateObject(name, &parent);
    obj->transform().SetLocalPosition(at);
    scenekit::WorldSprite(*obj, art, order);
    return obj;
}

eng::ObjectTemplate StepTemplate() {
    return [] {
        eng::SceneObject* step = eng::CreateObject(Game14_Mgr::kMonsterPool);
        scenekit::WorldSprite(*step, "Game/Game14/Step", kStepOrder);
        step->AddComponent<Game14_Monster>();
        return step;
    };
}

eng::ObjectTemplate FootholdTemplate() {
    return [] {
        eng::SceneObject* foothold = eng::CreateObject(Game14_Mgr::kBtnPool);
        foothold->AddComponent<eng::SpriteRenderer>()->SetSortingOrder(kFootholdOrder);
        foothold->AddComponent<Game14_Monster>();
        return foothold;
    };
}

// The hole starts closed (scale 0) and opens when it is placed.
eng::ObjectTemplate HoleTemplate() {
    return [] {
        eng::SceneObject* hole = eng::CreateObject(Game14_Mgr::kHolePool);
        hole->transform().SetLocalScale({0, 0, 0});
        Drawing(hole->transform(), "Drawing", "Game/Game14/Hole", {0, kHoleDrawingY, 0}, kHoleOrder);
        hole->AddComponent<Game14_Hole>();
        return hole;
    };
}

PoolObject Pool(const char* name, eng::ObjectTemplate made, int count) {
    PoolObject pool;
    pool.ObjectName = name;
    pool.Template = std::move(made);
    pool.Count = count;
    return pool;
}

// The column's object holds the pools, so every step, foothold and hole lies in its space,
// and it stands at the world's origin: a step's local height is its world height.
void BuildColumn() {
    auto* pools = eng::CreateObject("Column")->AddComponent<ObjectPoolMgr>();
    pools->objectpool.push_back(Pool(Game14_Mgr::kMonsterPool, StepTemplate(), kStepPoolCount));
    pools->objectpool.push_back(Pool(Game14_Mgr::kBtnPool, FootholdTemplate(), kStepPoolCount));
    pools->objectpool.push_back(Pool(Game14_Mgr::kHolePool, HoleTemplate(), kHolePoolCount));
}

void BuildScenery(eng::SceneObject& camera) {
    eng::SceneObject* sky = scenekit::CreateWorldBackground(camera, "Game/Game14/Background", kBackgroundOrder);
    sky->transform().SetParent(&camera.transform(), true);  // the far sky stays; the column moves
    eng::Transform& world = eng::CreateObject("Scenery")->transform();
    for (int i = 0; i < kClouds; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        Drawing(world, "Cloud" + std::to_string(i), "Game/Game14/Cloud" + std::to_string(i % 2),
                {side * kCloudX, kCloudPitch * static_cast<float>(i), 0}, kCloudOrder);
    }
    Drawing(world, "Ground", "Game/Game14/Ground", {0, kGroundTopY - kGroundHalfHeight, 0}, kGroundOrder);
}

eng::SceneObject* BuildGoalFlag() {
    eng::SceneObject* flag = eng::CreateObject("Goal");
    scenekit::WorldSprite(*flag, "Game/Game14/Flag", kFlagOrder);
    flag->SetActive(false);
    return flag;
}

void BuildCharacterAnimator(eng::Animator& animator, eng::SpriteRenderer& renderer) {
    animator.AddBool(Game14_Player::kRunBool);
    animator.AddBool(Game14_Player::kFallBool);
    animator.AddState("Stand", 1).frames = {Path(kYorri, "Stand")};
    eng::AnimatorState& run = animator.AddState("Back_Run", kRunSeconds);
    for (int i = 0; i < 4; ++i) run.frames.push_back(Path(kYorri, "BackRun" + std::to_string(i)));
    animator.AddState("Fall", 1).frames = {Path(kYorri, "Fall")};
    animator.AddTransition("", "Fall").If(Game14_Player::kFallBool);
    animator.AddTransition("Stand", "Back_Run").If(Game14_Player::kRunBool);
    std::vector<std::string> frames = run.frames;
    frames.insert(frames.begin(), Path(kYorri, "Stand"));
    frames.push_back(Path(kYorri, "Fall"));
    scenekit::ShowAnimatorFrames(animator, renderer, frames);
}

Game14_Player* BuildCharacter() {
    eng::SceneObject* character = eng::CreateObject("Game14_Player");
    character->transform().SetPosition({0, Game14_Mgr::StepY(0) + Game14_Mgr::kStandHeight, 0});
    eng::SceneObject* pose =
        Drawing(character->transform(), "Yorri", Path(kYorri, "Stand"), {0, kPoseRaise, 0}, kCharacterOrder);
    BuildCharacterAnimator(*character->AddComponent<eng::Animator>(), *pose->GetComponent<eng::SpriteRenderer>());
    return character->AddComponent<Game14_Player>();
}

void BuildButtons(eng::Transform& canvas, Game14_Mgr& mgr) {
    eng::RectTransform& row = scenekit::CreateUiObject("Btn_Jump", canvas, {0, kButtonRowFromBottom}, {0, 0});
    row.SetAnchors({0.5f, 0}, {0.5f, 0});
    row.SetAnchoredPosition({0, kButtonRowFromBottom});
    auto* forward = row.sceneObject().AddComponent<Game14_BtnJump>();
    forward->m_gGame14Mgr = &mgr.sceneObject();
    for (int kind = 0; kind < Game14_Mgr::kFootholdKinds; ++kind) {
        const std::string name = "Button" + std::to_string(kind);
        const float x = static_cast<float>(kind - 1) * kButtonPitch;
        eng::Button* button = scenekit::CreateButton(name, row.transform(), "Game/Game14/Game14_UI/" + name, {x, 0},
                                                     {kButtonSize, kButtonSize});
        button->onClick.AddListener([forward, kind] { forward->SetBtnSelect(kind); });
    }
    mgr.m_gBtn_Jump = &row.sceneObject();
}

// The gap's height in canvas units: the canvas is 1080 wide, its height follows the screen.
eng::Vec2 InstructionPlace(const eng::Camera& camera) {
    const float canvasPerUnit = 1080.0f / (2 * kCameraSize * camera.aspect());
    return {0, kInstructionWorldY * canvasPerUnit};
}

}  // namespace

void BuildGame14Scene() {
    eng::SceneObject* cameraObject = scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    auto* camera = cameraObject->GetComponent<eng::Camera>();
    camera->SetOrthographicSize(kCameraSize);
    cameraObject->transform().SetPosition({0, kCameraStartY, -10});
    BuildScenery(*cameraObject);
    BuildColumn();

    auto* mgr = eng::CreateObject("Game14_Mgr")->AddComponent<Game14_Mgr>();
    mgr->m_gGoalFlag = BuildGoalFlag();
    mgr->m_gPlayer = BuildCharacter();

    eng::Transform& canvas = scenekit::CreateCanvas();
    BuildButtons(canvas, *mgr);
    mgr->m_tTimer = scenekit::CreateTimerBar(canvas, Game14_Mgr::kStageSeconds);
    scenekit::CreateInstruction(canvas, "instruction.climb", InstructionPlace(*camera));
    scenekit::CreateFade(canvas);
}
