#include "minigames/game11/Game11Scene.h"

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "kit/AnimatorFrames.h"
#include "kit/SceneKit.h"
#include "minigames/game11/Game11_Mgr.h"
#include "minigames/game11/Game11_Monster.h"
#include "minigames/game11/Game11_Player.h"
#include "services/ObjectPoolMgr.h"

namespace {
// A 15-unit-tall view: the five platforms (heights −3 … 5) all show under the timer bar at the
// start, the settings button stays above the top one, and the power bar has the hills below
// the lowest platform to itself.
constexpr float kCameraSize = 7.5f;
constexpr unsigned kSkyColour = 0x5EB8F2;  // the top of the background's sky

// The power bar's own ends, which enclose every band's zone, all centred on 5; it starts at
// its minimum, moving up, so the first sweep crosses the zone from the left as the game opens.
constexpr float kBarMin = 0.0f;
constexpr float kBarMax = 10.0f;
constexpr float kBarStart = kBarMin;
// The bar sits low on the screen, under the thumbs, clear of the climb; its art is 920 × 150
// with the track running from 40 to 880, which is where the needle's travel must span.
constexpr eng::Vec2 kBarSize{920, 150};
constexpr float kBarFromBottom = 300;
constexpr float kTrackInset = 40;
constexpr eng::Vec2 kNeedleSize{64, 200};
// The instruction stands in the gap left of the third platform, under the fourth: nothing to
// read or touch is there while it shows, and the power bar stays in full view.
constexpr eng::Vec2 kInstructionAt{-230, 170};

// Exactly the five platforms the stage lays out.
constexpr int kPlatformPoolCount = 5;
// The platform art (2.2 × 1.1 units) has its walking line 0.1 below its top edge; the
// platform's position is that line, so its drawing hangs below it.
constexpr float kPlatformDrawingY = -(0.55f - 0.1f);
// The landing collider: a slab around the walking line, as wide as the grass.
constexpr eng::Vec2 kPlatformBox{2.0f, 0.4f};

// The character's origin is its landing point, 0.72 above its soles; the 180 px pose canvas
// has its soles 0.76 below its centre. The trigger box (1 unit tall, so the camera climbs 2
// units after a hit) stands on the soles, narrower than the drawn body.
constexpr float kSolesBelowOrigin = 0.72f;
constexpr float kPoseRaise = 0.76f - kSolesBelowOrigin;
constexpr eng::Vec2 kCharacterBox{0.8f, 1.0f};
// A missed jump drops quickly enough to be seen falling in the half second before the loss.
constexpr float kFallGravityScale = 3.0f;
// Idle: nineteen beats of standing, one of blinking, over four seconds.
constexpr int kIdleStandFrames = 19;
constexpr float kIdleSeconds = 4.0f;
// The background's bottom edge sits a unit below the view, its hills under the first platform.
constexpr float kBackgroundBottom = -kCameraSize - 1.0f;

constexpr int kBackgroundOrder = -100;
constexpr int kPlatformOrder = 1;
constexpr int kCharacterOrder = 2;

eng::ObjectTemplate PlatformTemplate() {
    return [] {
        eng::SceneObject* root = eng::CreateObject(Game11_Mgr::kMonsterPool);
        root->SetTag(Game11_Player::kMonsterTag);
        root->AddComponent<eng::BoxCollider2D>()->SetSize(kPlatformBox);
        root->AddComponent<Game11_Monster>();
        eng::SceneObject* drawing = eng::CreateObject("Island", &root->transform());
        drawing->transform().SetLocalPosition({0, kPlatformDrawingY, 0});
        scenekit::WorldSprite(*drawing, "Game/Game11/Platform", kPlatformOrder);
        return root;
    };
}

void BuildPool() {
    auto* pools = eng::CreateObject("Game11_Pool")->AddComponent<ObjectPoolMgr>();
    PoolObject platforms;
    platforms.ObjectName = Game11_Mgr::kMonsterPool;
    platforms.Template = PlatformTemplate();
    platforms.Count = kPlatformPoolCount;
    pools->objectpool.push_back(std::move(platforms));
}

void BuildAnimator(eng::Animator& animator, eng::SpriteRenderer& renderer) {
    const std::string folder = "Character/Fippa/";
    animator.AddBool(Game11_Player::kJumpBool);
    animator.AddBool(Game11_Player::kFallBool);
    animator.AddBool(Game11_Player::kHappyBool);
    eng::AnimatorState& idle = animator.AddState("Idle", kIdleSeconds);
    idle.frames.assign(kIdleStandFrames, folder + "Stand");
    idle.frames.push_back(folder + "Blink");
    animator.AddState("Jump", 1).frames = {folder + "Jump"};
    animator.AddState("Fall", 1).frames = {folder + "Fall"};
    animator.AddState("Happy", 1).frames = {folder + "Happy"};
    animator.AddTransition("", "Fall").If(Game11_Player::kFallBool);
    animator.AddTransition("Idle", "Jump").If(Game11_Player::kJumpBool);
    animator.AddTransition("Jump", "Idle").IfNot(Game11_Player::kJumpBool);
    animator.AddTransition("Idle", "Happy").If(Game11_Player::kHappyBool);
    scenekit::ShowAnimatorFrames(
        animator, renderer, {folder + "Stand", folder + "Blink", folder + "Jump", folder + "Fall", folder + "Happy"});
}

// Fippa on the lowest platform (right of the middle), facing the second one on the left.
Game11_Player* BuildCharacter() {
    eng::SceneObject* character = eng::CreateObject("Game11_Player");
    character->transform().SetPosition({Game11_Mgr::kPlatformX, -3.0f + kSolesBelowOrigin, 0});
    auto* body = character->AddComponent<eng::RigidBody2D>();
    body->SetBodyType(eng::RigidBody2D::BodyType::Kinematic);
    body->SetFreezeRotation(true);
    body->SetGravityScale(kFallGravityScale);
    auto* box = character->AddComponent<eng::BoxCollider2D>();
    box->SetSize(kCharacterBox);
    box->SetOffset({0, kCharacterBox.y / 2 - kSolesBelowOrigin});
    box->SetTrigger(true);
    eng::SceneObject* pose = eng::CreateObject("Fippa", &character->transform());
    pose->transform().SetLocalPosition({0, kPoseRaise, 0});
    pose->transform().SetLocalEulerAngles({0, Game11_Player::kFacingLeftDegrees, 0});
    auto* renderer = pose->AddComponent<eng::SpriteRenderer>();
    renderer->SetSortingOrder(kCharacterOrder);
    BuildAnimator(*character->AddComponent<eng::Animator>(), *renderer);
    auto* player = character->AddComponent<Game11_Player>();
    player->m_tPose = &pose->transform();
    return player;
}

// The sky in the world, so it sinks as the camera climbs; its hills lie under the climb.
void BuildBackground() {
    eng::SceneObject* background = eng::CreateObject("Background");
    eng::SpriteRenderer* renderer = scenekit::WorldSprite(*background, "Game/Game11/Background", kBackgroundOrder);
    const float height = renderer->sprite() ? renderer->sprite()->size().y : 0.0f;
    background->transform().SetPosition({0, kBackgroundBottom + height / 2, 0});
}

eng::Image* PassThroughImage(const std::string& name, eng::Transform& parent, const std::string& path, eng::Vec2 size) {
    eng::Image* image = scenekit::CreateImage(name, parent, path, {0, 0}, size);
    image->SetRaycastTarget(false);  // a finger on the bar jumps, as anywhere over the world
    return image;
}

// The power bar: its first child is the picture GameBalance swaps per band; the needle rides
// the right edge of the slider's (invisible) fill across the track.
eng::Slider* BuildPowerBar(eng::Transform& canvas) {
    eng::RectTransform& bar = scenekit::CreateUiObject("PowerBar", canvas, {0, kBarFromBottom}, kBarSize);
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    PassThroughImage("Bar", bar.transform(), Game11_Mgr::kBalance[0].sBarSprite, kBarSize);
    eng::RectTransform& track = scenekit::CreateUiObject("Track", bar.transform(), {0, 0}, {0, 0});
    scenekit::Stretch(track);
    track.SetSizeDelta({-2 * kTrackInset, 0});
    eng::RectTransform& fill = scenekit::CreateUiObject("Fill", track.transform(), {0, 0}, {0, 0});
    scenekit::Stretch(fill);
    eng::Image* needle = PassThroughImage("Needle", fill.transform(), "Game/Game11/Needle", kNeedleSize);
    eng::RectTransform& needleRect = eng::RectTransform::Of(needle->sceneObject());
    needleRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    needleRect.SetAnchoredPosition({0, 0});
    auto* slider = bar.sceneObject().AddComponent<eng::Slider>();
    slider->SetFillRect(&fill);
    slider->SetMinValue(kBarMin);
    slider->SetMaxValue(kBarMax);
    slider->SetValue(kBarStart);
    return slider;
}

}  // namespace

void BuildGame11Scene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    camera->GetComponent<eng::Camera>()->SetOrthographicSize(kCameraSize);
    BuildBackground();
    BuildPool();
    Game11_Player* player = BuildCharacter();

    eng::Transform& canvas = scenekit::CreateCanvas();
    auto* control = eng::CreateObject("Game11_Mgr")->AddComponent<Game11_Mgr>();
    control->m_gPlayer = player;
    control->m_gSlider = BuildPowerBar(canvas);
    control->m_tTimer = scenekit::CreateTimerBar(canvas, Game11_Mgr::kStageSeconds);
    scenekit::CreateInstruction(canvas, "instruction.jump", kInstructionAt);
    scenekit::CreateFade(canvas);
}
