#include "minigames/game09/Game9Scene.h"

#include <string>
#include <vector>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Path.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/AnimatorFrames.h"
#include "kit/SceneKit.h"
#include "minigames/game09/Game9_Control.h"
#include "minigames/game09/Game9_Player.h"
#include "services/ObjectPoolMgr.h"

namespace {
// The longest column holds 15 characters, all of which may be of one kind in the draw.
constexpr int kPoolCount = 15;
// The bar as placed; the controller sets it per band.
constexpr float kSceneBarSeconds = 8.0f;

// The column stands one unit per place from the origin up to 14: a wider view than the
// other scenes' shows all fifteen between the buttons and the timer bar, and the camera sits
// high so the front of the column stands just above the buttons.
constexpr float kCameraSize = 12.5f;
constexpr float kCameraY = 7.7f;
// Drawn a little under their baked size, the characters overlap less and each reads alone.
constexpr float kCharacterScale = 0.85f;
// The top of the last character above its place (ears and tuft), in world units.
constexpr float kCharacterTop = 0.8f * kCharacterScale;
// Idle: a blink now and then; the run at about eleven frames a second.
constexpr int kIdleStandFrames = 19;
constexpr float kIdleSeconds = 4.0f;
constexpr float kRunCycleSeconds = 0.36f;

// Canvas layout (reference units). The bottles stand left and right of the column, each on
// the side its characters run to; the buttons sit under them at the bottom edge.
constexpr eng::Vec2 kBottleSize{300, 600};
constexpr float kBottleX = 330;
constexpr float kBottleY = -170;
// The fill rises from the bottle's inner bottom; its width is fixed, its height the level.
constexpr float kFillWidth = 220;
constexpr float kFillBottom = 38;
// The fill's rounded bottom corners and its lighter surface band keep their size.
constexpr eng::Sprite::Border kFillBorder{40, 40, 40, 16};
constexpr eng::Vec2 kButtonSize{460, 250};
constexpr float kButtonX = 262;
constexpr float kButtonFromBottom = 165;
// The timer bar and its clock reach this far below the top edge.
constexpr float kBarBottomFromTop = 215;
constexpr float kDesignWidth = 1080;
constexpr unsigned kWallColour = 0xFFE9C9;

struct Kind {
    const char* pool;
    const char* character;  // art folder under Character/
    const char* fruit;      // Grape or Pineapple
};
constexpr Kind kKinds[] = {{Game9_Control::kPoolNames[Game9_Player::CHARACTER_NUBBI], "Nubbi", "Grape"},
                           {Game9_Control::kPoolNames[Game9_Player::CHARACTER_YORRI], "Yorri", "Pineapple"}};

void BuildAnimator(eng::Animator& animator, eng::SpriteRenderer& renderer, const std::string& character) {
    const std::string folder = "Character/" + character + "/";
    animator.AddBool("Run_R");
    eng::AnimatorState& idle = animator.AddState("Stand", kIdleSeconds);
    idle.frames.assign(kIdleStandFrames, folder + "Stand");
    idle.frames.push_back(folder + "Blink");
    eng::AnimatorState& run = animator.AddState("Run", kRunCycleSeconds);
    animator.AddState(Game9_Player::kMissState, 1).frames = {folder + "Fall"};
    std::vector<std::string> paths = {folder + "Stand", folder + "Blink", folder + "Fall"};
    for (int i = 0; i < 4; ++i) run.frames.push_back(folder + "Run" + std::to_string(i));
    paths.insert(paths.end(), run.frames.begin(), run.frames.end());
    animator.AddTransition("", "Run").If("Run_R");
    scenekit::ShowAnimatorFrames(animator, renderer, paths);
}

eng::ObjectTemplate CharacterTemplate(const Kind& kind) {
    return [kind] {
        eng::SceneObject* obj = eng::CreateObject(kind.pool);
        obj->transform().SetLocalScale({kCharacterScale, kCharacterScale, 1});
        auto* renderer = obj->AddComponent<eng::SpriteRenderer>();
        BuildAnimator(*obj->AddComponent<eng::Animator>(), *renderer, kind.character);
        obj->AddComponent<eng::Path>()->pathName = kind.pool;
        obj->AddComponent<Game9_Player>();
        return obj;
    };
}

void BuildPools() {
    auto* pools = eng::CreateObject("Game9_Pool")->AddComponent<ObjectPoolMgr>();
    for (const Kind& kind : kKinds) {
        PoolObject pool;
        pool.ObjectName = kind.pool;
        pool.Template = CharacterTemplate(kind);
        pool.Count = kPoolCount;
        pools->objectpool.push_back(std::move(pool));
    }
}

// A bottle on the canvas: the glass, the fill that rises in it, the glass's shine and rim
// over the fill, and the fruit badge on its neck. Returns the fill.
eng::SceneObject* BuildBottle(eng::Transform& canvas, const std::string& fruit, float x) {
    eng::Image* glass =
        scenekit::CreateImage("Glassbottle_" + fruit, canvas, "Game/Game9/Glassbottle", {x, kBottleY}, kBottleSize);
    glass->SetRaycastTarget(false);
    eng::Image* fill = scenekit::CreateImage(fruit + "_Fill", glass->transform(), "Game/Game9/Fill_" + fruit,
                                             {0, kFillBottom}, {kFillWidth, 0});
    if (const auto& sprite = fill->sprite()) sprite->SetBorder(kFillBorder);
    fill->SetType(eng::ImageType::Sliced);
    fill->SetRaycastTarget(false);
    eng::RectTransform& rect = eng::RectTransform::Of(fill->sceneObject());
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    eng::Image* front = scenekit::CreateImage("Front", glass->transform(), "Game/Game9/Glassbottle_Front_" + fruit,
                                              {0, 0}, kBottleSize);
    front->SetRaycastTarget(false);
    return &fill->sceneObject();
}

eng::Button* BuildButton(eng::Transform& canvas, Game9_Control& control, int nCharacter, float x) {
    const std::string fruit = kKinds[nCharacter].fruit;
    eng::Button* button =
        scenekit::CreateButton("Btn_" + fruit, canvas, "Game/Game9/Btn_" + fruit, {x, kButtonFromBottom}, kButtonSize);
    eng::RectTransform::Of(button->sceneObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
    button->SetInteractable(false);
    button->onClick.AddListener([&control, nCharacter] { control.SetBtn(nCharacter); });
    return button;
}

// The instruction sits between the top of the longest column and the timer bar, so it
// covers no character, bottle or button while it shows.
eng::Vec2 InstructionPlace(const eng::Camera& camera) {
    const float canvasHeight = kDesignWidth / camera.aspect();
    const float unitsToCanvas = canvasHeight / (2 * kCameraSize);
    const float longest = static_cast<float>(Game9_Control::kBalance[kHardestBand].m_nEnemyCount - 1);
    const float columnTop = (longest + kCharacterTop - kCameraY) * unitsToCanvas;
    const float barBottom = canvasHeight / 2 - kBarBottomFromTop;
    return {0, (columnTop + barBottom) / 2};
}

}  // namespace

void BuildGame9Scene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kWallColour));
    auto* view = camera->GetComponent<eng::Camera>();
    view->SetOrthographicSize(kCameraSize);
    camera->transform().SetPosition({0, kCameraY, -10});
    scenekit::CreateWorldBackground(*camera, "Game/Game9/Background");
    BuildPools();

    auto* control = eng::CreateObject("Game9_Control")->AddComponent<Game9_Control>();
    eng::Transform& canvas = scenekit::CreateCanvas();
    control->m_gGrape_Fill = BuildBottle(canvas, "Grape", -kBottleX);
    control->m_gGlassbottle_Fill = BuildBottle(canvas, "Pineapple", kBottleX);
    control->m_sGrapeBtn = BuildButton(canvas, *control, Game9_Player::CHARACTER_NUBBI, -kButtonX);
    control->m_sPineappleBtn = BuildButton(canvas, *control, Game9_Player::CHARACTER_YORRI, kButtonX);
    control->m_tTimer = scenekit::CreateTimerBar(canvas, kSceneBarSeconds);
    scenekit::CreateInstruction(canvas, "instruction.sort", InstructionPlace(*view));
    scenekit::CreateFade(canvas);
}
