#include "minigames/game01/Game1Scene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game01/Game1_AvoidBullet_Mgr.h"
#include "minigames/game01/Game1_Effect_Star.h"
#include "minigames/game01/Game1_Monster_Bullet.h"
#include "minigames/game01/Game1_Player.h"
#include "minigames/game01/Game1_Touch_Move.h"
#include "services/EffectMgr.h"
#include "services/Effect_Star0.h"
#include "services/ObjectPoolMgr.h"

namespace {
constexpr const char* kStarPool = "Game1_Effect_Star";

// Four waves of at most three stones are in flight at once from the last wave on.
constexpr int kStonePoolCount = Game1_AvoidBullet_Mgr::kWaves * 3;
// Stars come back on the scene's ambient schedule, one every 0.8 to 1.6 s: about a dozen
// chances in the stage for at most five stars needed, a new one usually before the last has
// faded, so there is nearly always one to go for and rarely a crowd. A star lives 2 s plus
// its 0.5 s fade, so at most four are out at once; one is already out when the stage opens.
constexpr eng::Vec2 kStarDelay{0.8f, 1.6f};
constexpr int kStarPoolCount = 6;
constexpr int kStarsAtStart = 1;
constexpr float kStarTwinkleSeconds = 1.0f;  // Star and Star_Twinkle, half a second each
constexpr float kStarFadeSeconds = 0.5f;
// The art's star collider before the random scale.
constexpr float kStarRadius = 0.7f;
// A burst lasts a third of a second (four frames at 12 a second); a few at once at most.
constexpr int kBurstPoolCount = 4;
constexpr float kBurstSeconds = 4.0f / 12.0f;
// The rock of a stone sprite: radius 0.38, its centre 0.05 above the sprite's.
constexpr float kStoneRadius = 0.38f;
constexpr eng::Vec2 kStoneCentre{0, 0.05f};

// The character starts below the centre, clear of the opening instruction, with time to
// move before the first stones (which start 1.5 beyond the edges) arrive.
constexpr eng::Vec3 kPlayerStart{0, -3.0f, 0};
// Yorri's round body in the 1.8-unit pose canvas: a touch narrower than the drawing, so a
// stone that only grazes the outline is forgiven.
constexpr eng::Vec2 kPlayerBox{0.9f, 0.95f};
constexpr eng::Vec2 kPlayerBoxCentre{0, -0.2f};

// Draw order in the world: sky, stars, stones, character, pick-up bursts.
constexpr int kStarOrder = 1;
constexpr int kStoneOrder = 2;
constexpr int kPlayerOrder = 3;
constexpr int kBurstOrder = 4;

// The star counter sits under the timer bar at the top left, level with the settings
// button on the right; its number is centred on the pill's right part.
constexpr eng::Vec2 kCounterSize{300, 130};
constexpr eng::Vec2 kCounterFromTopLeft{180, -272};
constexpr eng::Vec2 kCounterNumberAt{55, 4};
constexpr int kCounterFontSize = 72;
constexpr unsigned kSkyColour = 0x27336B;

using scenekit::Art;

using scenekit::WorldSprite;

// Shows the animator's frames on the sprite renderer; the pictures are looked up once, so a
// frame change costs no allocation.
void ShowFrames(eng::Animator& animator, eng::SpriteRenderer& renderer, const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::shared_ptr<eng::Sprite>>> frames;
    for (const std::string& path : paths) frames.emplace_back(path, Art(path));
    animator.SetFrameSink([&renderer, frames = std::move(frames)](const std::string& path) {
        for (const auto& [name, sprite] : frames) {
            if (name == path) renderer.SetSprite(sprite);
        }
    });
}

eng::ObjectTemplate StoneTemplate() {
    std::vector<std::shared_ptr<eng::Sprite>> stones;
    for (int i = 0; i < 3; ++i) stones.push_back(Art("Game/Game1/Stone" + std::to_string(i)));
    return [stones] {
        eng::SceneObject* stone = eng::CreateObject(Game1_AvoidBullet_Mgr::kStonePool);
        stone->SetTag("Monster");
        WorldSprite(*stone, stones.front(), kStoneOrder);
        auto* collider = stone->AddComponent<eng::CircleCollider2D>();
        collider->SetRadius(kStoneRadius);
        collider->SetOffset(kStoneCentre);
        auto* bullet = stone->AddComponent<Game1_Monster_Bullet>();
        bullet->m_sprStone = stones;
        bullet->m_strPoolName = Game1_AvoidBullet_Mgr::kStonePool;
        return stone;
    };
}

eng::SceneObject* CreateStar() {
    const std::vector<std::string> twinkle{"Game/Game1/Star", "Game/Game1/Star_Twinkle"};
    eng::SceneObject* star = eng::CreateObject(kStarPool);
    star->SetTag("Effect");
    eng::SpriteRenderer* renderer = WorldSprite(*star, Art(twinkle.front()), kStarOrder);
    star->AddComponent<eng::CircleCollider2D>()->SetRadius(kStarRadius);
    auto* animator = star->AddComponent<eng::Animator>();
    animator->AddBool(Game1_Effect_Star::kCheck);
    animator->AddState("Twinkle", kStarTwinkleSeconds).frames = twinkle;
    animator->AddState(Game1_Effect_Star::kEndState, kStarFadeSeconds, false).frames = {twinkle.back()};
    animator->AddTransition("Twinkle", Game1_Effect_Star::kEndState).If(Game1_Effect_Star::kCheck);
    ShowFrames(*animator, *renderer, twinkle);
    star->AddComponent<Game1_Effect_Star>()->m_PoolName = kStarPool;
    return star;
}

eng::SceneObject* CreateBurst() {
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) frames.push_back("Game/Game1/StarBurst" + std::to_string(i));
    eng::SceneObject* burst = eng::CreateObject(Game1_Player::kBurstPool);
    eng::SpriteRenderer* renderer = WorldSprite(*burst, Art(frames.front()), kBurstOrder);
    auto* animator = burst->AddComponent<eng::Animator>();
    animator->AddState(Effect_Star0::kEndState, kBurstSeconds, false).frames = frames;
    ShowFrames(*animator, *renderer, frames);
    burst->AddComponent<Effect_Star0>()->m_PoolName = Game1_Player::kBurstPool;
    return burst;
}

void BuildPools() {
    auto* pools = eng::CreateObject("ObjectPoolMgr")->AddComponent<ObjectPoolMgr>();
    pools->objectpool = {
        PoolObject{Game1_AvoidBullet_Mgr::kStonePool, StoneTemplate(), kStonePoolCount, {}},
        PoolObject{kStarPool, CreateStar, kStarPoolCount, {}},
        PoolObject{Game1_Player::kBurstPool, CreateBurst, kBurstPoolCount, {}},
    };
    auto* ambient = pools->sceneObject().AddComponent<EffectMgr>();
    ambient->m_lEffectName.push_back({kStarPool, 0, kStarDelay});
    // The stars out when the stage opens join the pool when they end.
    for (int i = 0; i < kStarsAtStart; ++i) CreateStar();
}

Game1_Player* BuildPlayer() {
    eng::SceneObject* obj = eng::CreateObject("Game1_Player");
    obj->transform().SetPosition(kPlayerStart);
    WorldSprite(*obj, Art("Character/Yorri/Stand"), kPlayerOrder);
    // Stones and stars carry no body: the character's kinematic body makes the trigger pairs.
    obj->AddComponent<eng::RigidBody2D>()->SetBodyType(eng::RigidBody2D::BodyType::Kinematic);
    auto* box = obj->AddComponent<eng::BoxCollider2D>();
    box->SetSize(kPlayerBox);
    box->SetOffset(kPlayerBoxCentre);
    box->SetTrigger(true);
    auto* player = obj->AddComponent<Game1_Player>();
    player->m_gPlayer_Eye = {obj};
    player->m_sprEye = {Art("Character/Yorri/Stand"), Art("Character/Yorri/Blink")};
    obj->AddComponent<Game1_Touch_Move>();
    return player;
}

eng::Text* BuildStarCounter(eng::Transform& canvas) {
    eng::Image* pill =
        scenekit::CreateImage("StarCounter", canvas, "Game/Game1/StarCounter", kCounterFromTopLeft, kCounterSize);
    eng::RectTransform::Of(pill->sceneObject()).SetAnchors({0, 1}, {0, 1});
    eng::Text* number = scenekit::CreateText("Count", pill->transform(), "", kCounterFontSize, kCounterNumberAt,
                                             {kCounterSize.y * 1.4f, kCounterSize.y});
    number->SetColor(eng::Color::Hex(scenekit::kCreamColour));
    number->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);
    return number;
}

}  // namespace

void BuildGame1Scene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    scenekit::CreateWorldBackground(*camera, "Game/Game1/Background");
    BuildPools();
    Game1_Player* player = BuildPlayer();

    eng::Transform& canvas = scenekit::CreateCanvas();
    Timer* timer = scenekit::CreateTimerBar(canvas, Game1_AvoidBullet_Mgr::kStageSeconds);
    player->m_tTimer = timer;
    player->m_tStarCount = BuildStarCounter(canvas);
    auto* control = eng::CreateObject("Game1_AvoidBullet_Mgr")->AddComponent<Game1_AvoidBullet_Mgr>();
    control->m_tTimer = timer;
    player->m_sMgr = control;
    scenekit::CreateInstruction(canvas, "instruction.dodge", {0, 120}, scenekit::Gesture::Drag);
    scenekit::CreateFade(canvas);
}
