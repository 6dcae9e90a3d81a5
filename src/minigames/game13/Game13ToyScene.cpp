#include "minigames/game13/Game13ToyScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game13/Game13_Arrow.h"
#include "minigames/game13/Game13_Player.h"
#include "minigames/game13/Game13_Target.h"
#include "services/ObjectPoolMgr.h"
#include "services/Object_Active.h"

namespace {
// Long enough to shoot a good few arcs, short like every stage.
constexpr float kToyBarSeconds = 10.0f;
// An arrow is back in the pool about 3 s after it leaves the bow (a whole view below the
// origin); a fast finger shoots 10 a second, so this many are never all out at once.
constexpr int kArrowPoolCount = 40;
// Yorri stands low at the left with the bow at its hand, leaving the sky for the arcs.
constexpr eng::Vec3 kYorriAt{-3.2f, -6.6f, 0};
constexpr eng::Vec3 kBowAt{-2.3f, -6.4f, 0};
constexpr int kYorriOrder = 1;
constexpr int kBowOrder = 2;
constexpr int kArrowOrder = 3;
constexpr unsigned kSkyColour = 0xBFE6FF;
// The arrow hits with its head; a target takes a hit anywhere on its rings.
constexpr float kArrowHitRadius = 0.2f;
constexpr float kTargetRadius = 0.75f;
constexpr float kTargetScale = 0.9f;
constexpr int kTargetOrder = 1;
constexpr int kTargets = 3;
// The sky right of the bow and below the bar, where the arcs can reach.
constexpr eng::Rect kSky{-0.5f, -3.0f, 5.0f, 9.0f};
// The hits, top left under the bar.
constexpr eng::Vec2 kHitsAt{-200, 700};
constexpr eng::Vec2 kHitsSize{560, 100};
constexpr int kHitsFontSize = 64;

eng::SceneObject* CreateArrow() {
    eng::SceneObject* arrow = eng::CreateObject(std::string(Game13_Player::kArrowPool));
    scenekit::WorldSprite(*arrow, "Game/Game13/Arrow", kArrowOrder);
    arrow->AddComponent<eng::RigidBody2D>();
    auto* head = arrow->AddComponent<eng::CircleCollider2D>();
    head->SetRadius(kArrowHitRadius);
    head->SetTrigger(true);
    arrow->AddComponent<Game13_Arrow>();
    arrow->AddComponent<Object_Active>()->m_strObjectPoolName = std::string(Game13_Player::kArrowPool);
    return arrow;
}

void CreateTarget(Game13_Player& player) {
    eng::SceneObject* obj = eng::CreateObject("Target");
    scenekit::WorldSprite(*obj, "Game/Game13/Target", kTargetOrder);
    obj->transform().SetLocalScale({kTargetScale, kTargetScale, 1});
    auto* rings = obj->AddComponent<eng::CircleCollider2D>();
    rings->SetRadius(kTargetRadius);
    rings->SetTrigger(true);
    auto* target = obj->AddComponent<Game13_Target>();
    target->m_sPlayer = &player;
    target->m_rSky = kSky;
    target->MoveElsewhere();
}

}  // namespace

void BuildGame13ToyScene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    scenekit::CreateWorldBackground(*camera, "Game/Game13/Meadow");

    auto* pools = eng::CreateObject("ObjectPoolMgr")->AddComponent<ObjectPoolMgr>();
    pools->objectpool = {PoolObject{std::string(Game13_Player::kArrowPool), CreateArrow, kArrowPoolCount, {}}};

    eng::SceneObject* yorri = eng::CreateObject("Yorri");
    scenekit::WorldSprite(*yorri, "Character/Yorri/Stand", kYorriOrder);
    yorri->transform().SetPosition(kYorriAt);
    eng::SceneObject* bow = eng::CreateObject("Bow");
    scenekit::WorldSprite(*bow, "Game/Game13/Bow", kBowOrder);
    bow->transform().SetPosition(kBowAt);

    auto* player = eng::CreateObject("Game13_Player")->AddComponent<Game13_Player>();
    player->m_tArrow = &bow->transform();
    eng::Transform& canvas = scenekit::CreateCanvas();
    player->m_tTimer = scenekit::CreateTimerBar(canvas, kToyBarSeconds);
    for (int i = 0; i < kTargets; ++i) CreateTarget(*player);
    player->m_tHits =
        scenekit::CreateText("Hits", canvas, "", kHitsFontSize, kHitsAt, kHitsSize, eng::TextAnchor::MiddleLeft);
    player->m_tHits->SetColor(eng::Color::Hex(scenekit::kCreamColour));
    player->m_tHits->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);
    scenekit::CreateInstruction(canvas, "instruction.shoot");
    scenekit::CreateFade(canvas);
}
