#include "minigames/game03/Game3Scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/motion/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game03/Game3_Effect_Cloud.h"
#include "minigames/game03/Game3_GameMgr.h"
#include "minigames/game03/Game3_Monster.h"
#include "minigames/game03/Game3_Player.h"
#include "services/ObjectPoolMgr.h"

namespace {
// A 12-unit-tall view: a monster (1.3 × 1 units) is a seventh of the screen's width, the
// stack reaches the lower third before the camera starts rising with it, and the knock-off's
// wider view (size 8) pulls back to show the character tumbling off.
constexpr float kCameraSize = 6.0f;
// The character, the monsters and their clouds share one parent high above the play area:
// the from-above test reads |monster y| + character y in that parent's space, which is the
// height of the character over the monster only while every monster's local y is negative.
constexpr float kStackRootY = 30.0f;

// Monsters: the template is scaled 0.4 (the edge nudge tweens the x scale back to that), its
// box 3.25 × 2.5 in its own units is 1.3 × 1 in the world, the body drawn in the art.
constexpr float kMonsterScale = 0.4f;
constexpr eng::Vec2 kMonsterBox{3.25f, 2.5f};
constexpr int kMonsterKinds = 4;
// Every monster stays in the stack; the fastest band at the narrowest screen sends one about
// every 0.6 s, so 20 covers a whole stage with room to spare.
constexpr int kMonsterPoolCount = 20;
constexpr int kCloudPoolCount = 3;

// The character: its origin sits kFeetBelowOrigin above its soles, so standing on a monster
// reads 0.7 + 0.5 = 1.2 in the from-above test (clear of 1.07 even while sinking into it on
// the frame of a landing), and a side hit, feet at the monster's bottom, reads 0.2. The box
// is narrower than the drawn body so only a monster that really reaches it knocks it off.
constexpr float kFeetBelowOrigin = 0.7f;
constexpr eng::Vec2 kCharacterBox{0.8f, 1.0f};
// The 180 px pose canvas has its soles 80 px below its centre; the drawing is raised so the
// soles' outline rests on the monster's outline.
constexpr float kPoseRaise = 0.8f - kFeetBelowOrigin + 0.04f;
// A knocked-off character drops through the stack quickly enough to be seen falling before
// the fade covers it (about 2.5 units in the half second of the fade).
constexpr float kCharacterGravityScale = 2.0f;
// Idle: nineteen beats of standing, one of blinking, over four seconds.
constexpr int kIdleStandFrames = 19;
constexpr float kIdleSeconds = 4.0f;

// The landing cloud is placed 0.31 above the character's origin; its drawing hangs below so
// the dust blows out at the feet.
constexpr float kCloudDrawingY = -0.64f;
constexpr float kCloudSeconds = 0.3f;

// The ground: its collider's top is the first monster's bottom, one monster height above the
// bottom of the view; the grass line lies one outline (6 px) below the sprite's top edge. The
// drawing is stretched a little downward so its soil reaches past the knock-off's view.
constexpr eng::Vec2 kGroundBox{13.0f, 3.0f};
constexpr float kGroundOutline = 0.06f;
constexpr float kGroundStretch = 1.1f;

// Drawing order in the world.
constexpr int kBackgroundOrder = -100;
constexpr int kGroundOrder = 0;
constexpr int kMonsterOrder = 1;
constexpr int kCharacterOrder = 2;
constexpr int kCloudOrder = 3;
constexpr unsigned kSkyColour = 0x5FC0F5;  // the top of the background's sky
// The widest view the scene shows: the knock-off's.
constexpr float kWidestCameraSize = Game3_Player::kKnockedOffCameraSize;

using scenekit::Art;

// The animator's frames shown on a renderer, every sprite loaded once when the scene is built.
void BindFrames(eng::Animator& animator, eng::SpriteRenderer& renderer, const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::shared_ptr<eng::Sprite>>> sprites;
    for (const std::string& path : paths) sprites.emplace_back(path, Art(path));
    renderer.SetSprite(sprites.front().second);
    animator.SetFrameSink([&renderer, sprites = std::move(sprites)](const std::string& path) {
        for (const auto& [name, sprite] : sprites) {
            if (name == path) renderer.SetSprite(sprite);
        }
    });
}

eng::SpriteRenderer* AddDrawing(eng::SceneObject& parent, const std::string& name, eng::Vec3 at, int order) {
    eng::SceneObject* drawing = eng::CreateObject(name, &parent.transform());
    drawing->transform().SetLocalPosition(at);
    auto* renderer = drawing->AddComponent<eng::SpriteRenderer>();
    renderer->SetSortingOrder(order);
    return renderer;
}

eng::ObjectTemplate MonsterTemplate() {
    return [previous = -1]() mutable {
        // A random look, never the same as the monster below it.
        int kind = eng::Random::Range(0, previous < 0 ? kMonsterKinds : kMonsterKinds - 1);
        if (previous >= 0 && kind >= previous) ++kind;
        previous = kind;
        eng::SceneObject* root = eng::CreateObject(Game3_GameMgr::kMonsterPool);
        root->SetTag("Monster");
        root->transform().SetLocalScale({kMonsterScale, kMonsterScale, 1});
        root->AddComponent<eng::RigidBody2D>()->SetBodyType(eng::RigidBody2D::BodyType::Kinematic);
        root->AddComponent<eng::BoxCollider2D>()->SetSize(kMonsterBox);
        root->AddComponent<Game3_Monster>()->m_strPoolName = Game3_GameMgr::kMonsterPool;
        eng::SpriteRenderer* body = AddDrawing(*root, "Body", {0, 0, 0}, kMonsterOrder);
        body->transform().SetLocalScale({1 / kMonsterScale, 1 / kMonsterScale, 1});
        body->SetSprite(Art("Game/Game3/Monster" + std::to_string(kind)));
        return root;
    };
}

eng::ObjectTemplate CloudTemplate() {
    return [] {
        eng::SceneObject* root = eng::CreateObject(Game3_GameMgr::kCloudPool);
        auto* animator = root->AddComponent<eng::Animator>();
        std::vector<std::string> frames;
        for (int i = 0; i < 3; ++i) frames.push_back("Game/Game3/Cloud" + std::to_string(i));
        animator->AddState("Puff", kCloudSeconds, false).frames = frames;
        animator->AddState(Game3_Effect_Cloud::kEndState, kCloudSeconds, false);
        animator->AddTransition("Puff", Game3_Effect_Cloud::kEndState).ExitTime(1);
        BindFrames(*animator, *AddDrawing(*root, "Puff", {0, kCloudDrawingY, 0}, kCloudOrder), frames);
        root->AddComponent<Game3_Effect_Cloud>()->m_PoolName = Game3_GameMgr::kCloudPool;
        return root;
    };
}

void BuildPools(eng::Transform& stack) {
    eng::SceneObject* holder = eng::CreateObject("Game3_Pool", &stack);
    auto* pools = holder->AddComponent<ObjectPoolMgr>();
    PoolObject monsters;
    monsters.ObjectName = Game3_GameMgr::kMonsterPool;
    monsters.Template = MonsterTemplate();
    monsters.Count = kMonsterPoolCount;
    PoolObject clouds;
    clouds.ObjectName = Game3_GameMgr::kCloudPool;
    clouds.Template = CloudTemplate();
    clouds.Count = kCloudPoolCount;
    pools->objectpool = {std::move(monsters), std::move(clouds)};
}

// The top of the ground: the first monster's bottom.
float GroundTop() { return -kCameraSize + kMonsterBox.y * kMonsterScale; }

void BuildGround(eng::Transform& stack) {
    eng::SceneObject* ground = eng::CreateObject("Ground", &stack);
    ground->SetTag("Monster");  // a jump made before the first monster comes down on the ground
    ground->transform().SetPosition({0, GroundTop() - kGroundBox.y / 2, 0});
    ground->AddComponent<eng::BoxCollider2D>()->SetSize(kGroundBox);
    const float drawnHeight = kGroundBox.y * kGroundStretch;
    eng::SpriteRenderer* grass =
        AddDrawing(*ground, "Grass", {0, kGroundBox.y / 2 + kGroundOutline - drawnHeight / 2, 0}, kGroundOrder);
    grass->SetSprite(Art("Game/Game3/Ground"));
    grass->transform().SetLocalScale({1, kGroundStretch, 1});
}

void BuildCharacterAnimator(eng::Animator& animator, eng::SpriteRenderer& renderer) {
    const std::string folder = "Character/Fippa/";
    animator.AddBool("Jump_C");
    animator.AddBool("Fall_C");
    eng::AnimatorState& idle = animator.AddState("Idle", kIdleSeconds);
    idle.frames.assign(kIdleStandFrames, folder + "Stand");
    idle.frames.push_back(folder + "Blink");
    animator.AddState("Jump", 1).frames = {folder + "Jump"};
    animator.AddState("Fall", 1).frames = {folder + "Fall"};
    animator.AddTransition("", "Fall").If("Fall_C");
    animator.AddTransition("Idle", "Jump").If("Jump_C");
    animator.AddTransition("Jump", "Idle").IfNot("Jump_C");
    BindFrames(animator, renderer, {folder + "Stand", folder + "Blink", folder + "Jump", folder + "Fall"});
}

Game3_Player* BuildCharacter(eng::Transform& stack) {
    eng::SceneObject* character = eng::CreateObject("Game3_Player", &stack);
    character->transform().SetPosition({0, GroundTop() + kFeetBelowOrigin, 0});
    auto* body = character->AddComponent<eng::RigidBody2D>();
    body->SetFreezeRotation(true);
    body->SetGravityScale(kCharacterGravityScale);
    auto* box = character->AddComponent<eng::BoxCollider2D>();
    box->SetSize(kCharacterBox);
    box->SetOffset({0, kCharacterBox.y / 2 - kFeetBelowOrigin});
    eng::SpriteRenderer* pose = AddDrawing(*character, "Fippa", {0, kPoseRaise, 0}, kCharacterOrder);
    BuildCharacterAnimator(*character->AddComponent<eng::Animator>(), *pose);
    return character->AddComponent<Game3_Player>();
}

// The sky and hills, fixed in the world so they scroll down as the camera climbs; wide enough
// for the knock-off's view at any supported screen.
void BuildBackground(const eng::Camera& camera) {
    eng::SceneObject* background = eng::CreateObject("Background");
    auto* renderer = background->AddComponent<eng::SpriteRenderer>();
    renderer->SetSprite(Art("Game/Game3/Background"));
    renderer->SetSortingOrder(kBackgroundOrder);
    if (!renderer->sprite()) return;
    const eng::Vec2 size = renderer->sprite()->size();
    const float scale = std::max(1.0f, 2 * kWidestCameraSize * camera.aspect() / size.x);
    background->transform().SetLocalScale({scale, scale, 1});
    background->transform().SetPosition({0, GroundTop() - kGroundBox.y / 2 + size.y * scale / 2, 0});
}

// The whole screen is the jump button: the opening instruction must not catch touches.
void LetTouchesThrough(eng::Transform& canvas, const char* name) {
    if (eng::Transform* child = canvas.FindChild(name)) {
        if (auto* text = child->sceneObject().GetComponent<eng::Text>()) text->SetRaycastTarget(false);
    }
}

}  // namespace

void BuildGame3Scene() {
    eng::SceneObject* cameraObject = scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    auto* camera = cameraObject->GetComponent<eng::Camera>();
    camera->SetOrthographicSize(kCameraSize);
    eng::Transform& canvas = scenekit::CreateCanvas();
    BuildBackground(*camera);

    eng::Transform& stack = eng::CreateObject("Stack")->transform();
    stack.SetPosition({0, kStackRootY, 0});
    BuildPools(stack);
    BuildGround(stack);
    Game3_Player* player = BuildCharacter(stack);

    auto* control = eng::CreateObject("Game3_GameMgr")->AddComponent<Game3_GameMgr>();
    control->m_PlayerScript = player;
    control->m_tTimer = scenekit::CreateTimerBar(canvas, Game3_GameMgr::kStageSeconds);
    player->m_tTimer = control->m_tTimer;
    player->m_sGameMgr = control;
    scenekit::CreateInstruction(canvas, "instruction.jump", {0, 120}, scenekit::Gesture::Tap);
    LetTouchesThrough(canvas, "Instruction");
    scenekit::CreateFade(canvas);
}
