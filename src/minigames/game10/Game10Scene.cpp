#include "minigames/game10/Game10Scene.h"

#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/AnimatorFrames.h"
#include "kit/SceneKit.h"
#include "minigames/game10/Game10_Player.h"

namespace {
// Six seconds of balancing after the two-second opening: with the figure tipping at 40 to 79
// degrees a second, that is a dozen or more saves, a real test that still ends quickly.
constexpr float kStageSeconds = 6.0f;
// Upright at the start: the figure stands straight while the instruction shows and begins to
// tip counter-clockwise the moment the stage starts, which shows at once what happens.
constexpr float kStartRotation = 0;

// The figure pivots on its soles, which stand on the top of the drum; the dial behind it is
// centred on the same point, so the head sweeps the dial and points into a red zone as it
// falls. The soles are 28 units above the bottom of the figure's 360-unit canvas.
constexpr float kPivotY = -230;
constexpr eng::Vec2 kFigureSize{360, 360};
constexpr eng::Vec2 kFigurePivot{0.5f, 28.0f / 360.0f};
constexpr eng::Vec2 kNeedleSize{44, 470};
// The dial's arc centre is 250 below the middle of its picture.
constexpr eng::Vec2 kDialSize{1040, 560};
constexpr float kDialCentreBelowMiddle = 250;
// The drum's top face carries the soles; its picture reaches 460 down from there.
constexpr eng::Vec2 kDrumSize{300, 460};
constexpr float kDrumTopAboveMiddle = 186;
// The two halves of the screen, each with its turn drawn near the bottom corner, under the
// player's thumbs and clear of the figure.
constexpr eng::Vec2 kHintSize{240, 240};
constexpr eng::Vec2 kHintAt{330, -790};
// The opening word sits between the timer bar and the top of the dial.
constexpr eng::Vec2 kInstructionAt{0, 520};
constexpr unsigned kTentColour = 0x5A2E6E;

// The feet: standing, and a four-frame step for each foot that the figure lifts as it leans
// away from it (played backwards while a finger turns the figure back).
constexpr float kStepSeconds = 0.5f;
const std::vector<std::string> kFootFrames[] = {
    {"Game/Game10/Feet/Stand"},
    {"Game/Game10/Feet/R0", "Game/Game10/Feet/R1", "Game/Game10/Feet/R2", "Game/Game10/Feet/R1"},
    {"Game/Game10/Feet/L0", "Game/Game10/Feet/L1", "Game/Game10/Feet/L2", "Game/Game10/Feet/L1"},
};

void AddFootState(eng::Animator& animator, std::string_view name, const std::vector<std::string>& frames) {
    eng::AnimatorState& state = animator.AddState(std::string(name), kStepSeconds);
    state.frames = frames;
    state.speedParameter = std::string(Game10_Player::kReverse);
}

// One foot's flag alone picks its step; both set keep the step under way (the figure is being
// turned back through upright); neither lets the feet stand.
eng::Animator* BuildFeet(eng::Transform& figure) {
    eng::Image* feet = scenekit::CreateImage("Feet", figure, kFootFrames[0][0], {0, 0}, kFigureSize);
    auto* animator = feet->sceneObject().AddComponent<eng::Animator>();
    const std::string footR(Game10_Player::kFootR), footL(Game10_Player::kFootL);
    animator->AddBool(footR);
    animator->AddBool(footL);
    animator->AddFloat(std::string(Game10_Player::kReverse), 1);
    animator->AddState("Stand", kStepSeconds).frames = kFootFrames[0];
    AddFootState(*animator, footR, kFootFrames[1]);
    AddFootState(*animator, footL, kFootFrames[2]);
    animator->AddTransition("", footR).If(footR).IfNot(footL);
    animator->AddTransition("", footL).If(footL).IfNot(footR);
    animator->AddTransition("", "Stand").IfNot(footR).IfNot(footL);
    std::vector<std::string> all;
    for (const auto& frames : kFootFrames) all.insert(all.end(), frames.begin(), frames.end());
    scenekit::ShowAnimatorFrames(*animator, *feet, all);
    return animator;
}

// The figure pivots on its soles; behind it the lean pointer reaches from the soles to the
// dial's tick ring, then the feet, then the body.
Game10_Player* BuildFigure(eng::Transform& canvas) {
    eng::RectTransform& rect = scenekit::CreateUiObject("Game10_Player", canvas, {0, kPivotY}, kFigureSize);
    rect.SetPivot(kFigurePivot);
    rect.SetAnchoredPosition({0, kPivotY});
    rect.transform().SetEulerAngles({0, 0, kStartRotation});
    eng::Image* needle = scenekit::CreateImage("Needle", rect.transform(), "Game/Game10/Needle", {0, 0}, kNeedleSize);
    eng::RectTransform& needleRect = eng::RectTransform::Of(needle->sceneObject());
    needleRect.SetAnchors({0.5f, kFigurePivot.y}, {0.5f, kFigurePivot.y});
    needleRect.SetPivot({0.5f, 0});
    needleRect.SetAnchoredPosition({0, 0});
    auto* player = rect.sceneObject().AddComponent<Game10_Player>();
    player->m_FootAnimator = BuildFeet(rect.transform());
    scenekit::CreateImage("Body", rect.transform(), "Game/Game10/Fippa", {0, 0}, kFigureSize);
    return player;
}

void BuildRing(eng::Transform& canvas) {
    scenekit::CreateImage("Background", canvas, "Game/Game10/Background", {0, 0}, {1080, 2340});
    scenekit::CreateImage("Dial", canvas, "Game/Game10/Dial", {0, kPivotY + kDialCentreBelowMiddle}, kDialSize);
    scenekit::CreateImage("Drum", canvas, "Game/Game10/Drum", {0, kPivotY - kDrumTopAboveMiddle}, kDrumSize);
    scenekit::CreateImage("Hint_Left", canvas, "Game/Game10/Hint_Left", {-kHintAt.x, kHintAt.y}, kHintSize);
    scenekit::CreateImage("Hint_Right", canvas, "Game/Game10/Hint_Right", kHintAt, kHintSize);
}

}  // namespace

void BuildGame10Scene() {
    scenekit::CreateMainCamera(eng::Color::Hex(kTentColour));
    eng::Transform& canvas = scenekit::CreateCanvas();
    BuildRing(canvas);
    Game10_Player* player = BuildFigure(canvas);
    player->m_tTimer = scenekit::CreateTimerBar(canvas, kStageSeconds);
    scenekit::CreateInstruction(canvas, "instruction.balance", kInstructionAt);
    scenekit::CreateFade(canvas);
}
