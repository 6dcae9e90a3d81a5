#include "minigames/game07/Game7Scene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Path.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "kit/SceneKit.h"
#include "minigames/game07/Enemy_Guide_ObjectPool.h"
#include "minigames/game07/Game7_Control.h"
#include "minigames/game07/Game7_Drop.h"
#include "minigames/game07/Game7_Enemy.h"
#include "minigames/game07/Game7_Enemy_Guide.h"
#include "minigames/game07/Game7_Player.h"
#include "services/Object_Shake.h"
#include "services/SoundMgr.h"

namespace {
constexpr int kGameNumber = 7;
// The current position and two random points: a path of 3 to 7 s then crosses the screen
// about twice, quick enough to need a steady aim and slow enough for a finger to follow.
constexpr int kPathNodes = 3;
// A fingertip's reach round the pest's body (its drawing is 1.4 units across): generous, so
// a tap that lands on the wings still counts.
constexpr float kEnemyRadius = 0.65f;
// The bar as placed; the controller sets it per band (the longest is 6 s).
constexpr float kSceneBarSeconds = 6.0f;
constexpr unsigned kNightColour = 0x4B4A93;

// The sleeper lies on its lily pad near the bottom, below most of the pests' flight; the drop
// hangs at its nostril (the drop's canvas centre is where it meets the nose).
constexpr eng::Vec3 kSleeperAt{0, -6.4f, 0};
constexpr eng::Vec3 kDropOnSleeper{0.82f, -0.68f, 0};
constexpr int kEyes = 2;
constexpr int kSleeperOrder = 0;
constexpr int kEyeOrder = 1;
constexpr int kDropOrder = 2;
constexpr int kEnemyOrder = 10;
// The snore over the buzz: the sleeper is what the player protects.
constexpr float kSnoreVolume = 0.6f;
constexpr float kBuzzVolume = 0.35f;
// The instruction shows in the top strip, under the timer bar and left of the settings
// button: the pests fly everywhere below it, so there it hides none of them. No gesture hand:
// beside the word it would point at the settings button, and the pests say where to tap.
constexpr eng::Vec2 kInstructionFromTop{0, -265};

eng::ObjectTemplate GuideTemplate() {
    return [next = 0]() mutable {
        eng::SceneObject* guide = eng::CreateObject("Game7_Enemy_Guost");
        auto* path = guide->AddComponent<eng::Path>();
        path->pathName = "Game7_Enemy_Guost_Path" + std::to_string(next++);
        path->nodes.resize(kPathNodes);
        guide->AddComponent<Game7_Enemy_Guide>();
        return guide;
    };
}

eng::ObjectTemplate EnemyTemplate() {
    return [] {
        eng::SceneObject* enemy = eng::CreateObject("Game7_Enemy");
        scenekit::WorldSprite(*enemy, "Game/Game7/Enemy", kEnemyOrder);
        enemy->AddComponent<eng::CircleCollider2D>()->SetRadius(kEnemyRadius);
        enemy->AddComponent<Game7_Enemy>();
        return enemy;
    };
}

// A looping sound of the scene, silent when the player has switched effects off.
eng::AudioSource* LoopingSound(eng::SceneObject& obj, const std::string& clipName, float volume) {
    auto* source = obj.AddComponent<eng::AudioSource>();
    source->loop = true;
    source->SetVolume(volume);
    SoundMgr* sound = SoundMgr::Instance();
    if (sound == nullptr || sound->m_bEffect) return source;
    if (auto it = sound->m_dClipsDic.find(clipName); it != sound->m_dClipsDic.end()) source->clip = it->second;
    source->playOnAwake = source->clip != nullptr;
    return source;
}

eng::SceneObject* Part(const std::string& name, eng::Transform& parent, const std::string& art, eng::Vec3 at,
                       int order) {
    eng::SceneObject* obj = eng::CreateObject(name, &parent);
    scenekit::WorldSprite(*obj, art, order);
    obj->transform().SetLocalPosition(at);
    return obj;
}

Game7_Player* BuildSleeper() {
    eng::SceneObject* sleeper = eng::CreateObject("Game7_Player");
    scenekit::WorldSprite(*sleeper, "Game/Game7/Sleeper", kSleeperOrder);
    sleeper->transform().SetPosition(kSleeperAt);
    auto* player = sleeper->AddComponent<Game7_Player>();
    for (int i = 0; i < kEyes; ++i) {
        const std::string name = "Eye" + std::to_string(i);
        eng::SceneObject* eye = Part(name, sleeper->transform(), "Game/Game7/" + name, {}, kEyeOrder);
        eye->SetActive(false);
        player->m_gPlayer_Eye.push_back(eye);
    }
    player->m_gPlayer_Drop = Part("Drop", sleeper->transform(), "Game/Game7/Drop", kDropOnSleeper, kDropOrder);
    player->m_gPlayer_Drop->AddComponent<Game7_Drop>();
    player->m_PlayerAudioSource = LoopingSound(*sleeper, "Game7_Ronquido", kSnoreVolume);
    player->m_FlyAudioSource = LoopingSound(*eng::CreateObject("Game7_Fly"), "Game7_Fly", kBuzzVolume);
    return player;
}

}  // namespace

void BuildGame7Scene() {
    using Pairs = Enemy_Guide_ObjectPool;
    eng::Resources::RegisterTemplate(Pairs::TemplatePath(kGameNumber, Pairs::kGuideSuffix), GuideTemplate());
    eng::Resources::RegisterTemplate(Pairs::TemplatePath(kGameNumber, Pairs::kEnemySuffix), EnemyTemplate());

    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kNightColour));
    camera->AddComponent<Object_Shake>();
    scenekit::CreateWorldBackground(*camera, "Game/Game7/Background");

    Game7_Player* player = BuildSleeper();
    eng::SceneObject* pool = eng::CreateObject("Enemy_Guide_ObjectPool");
    pool->AddComponent<Enemy_Guide_ObjectPool>()->GameNumber = kGameNumber;

    auto* control = eng::CreateObject(Game7_Control::kObjectName)->AddComponent<Game7_Control>();
    control->m_gGame7_Player = &player->sceneObject();

    eng::Transform& canvas = scenekit::CreateCanvas();
    control->m_tTimer = scenekit::CreateTimerBar(canvas, kSceneBarSeconds);
    scenekit::CreateInstruction(canvas, "instruction.tap");
    if (auto* word = eng::Find("Instruction")->GetComponent<eng::RectTransform>()) {
        word->SetAnchors({0.5f, 1}, {0.5f, 1});
        word->SetAnchoredPosition(kInstructionFromTop);
    }
    scenekit::CreateFade(canvas);
}
