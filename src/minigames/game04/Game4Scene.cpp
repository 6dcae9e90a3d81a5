#include "minigames/game04/Game4Scene.h"

#include <memory>
#include <string>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "kit/SceneKit.h"
#include "minigames/game04/Game4_Stem.h"
#include "services/Object_Shake.h"

namespace {
// One bunch under each of the vine's four low points: eight taps in the four seconds of the
// first band (three at the hardest), brisk but within anyone's reach.
constexpr int kBunches = 4;
// The bar's length as placed; the controller sets it per band (at most 4 s).
constexpr float kSceneBarSeconds = 4.0f;

// The pergola at its baked size: the posts stand on the grass near the bottom of the view
// and its beam crosses the upper half; at 9:16 both posts show, at 9:19.5 the beam's ends
// run off the sides.
constexpr float kSupportY = -2.0f;
// The vine hangs under the beam (its ties at the beam's lower edge), in the support's space.
constexpr float kStemY = 3.95f;
// The art's hang points (canvas x of the stem picture, 1000 px wide) and where a bunch's
// stalk top meets them, relative to the stem's centre.
constexpr float kHangX[kBunches] = {-3.6f, -1.2f, 1.2f, 3.6f};
constexpr float kBunchY = -2.1f;
// The harvest crate stands on the bottom edge of the view, in front of the bunches: a bunch
// that has dropped to the bottom (y = −10) ends inside it.
constexpr float kCrateY = -8.8f;
constexpr int kCrateSortingOrder = 3;
constexpr unsigned kSkyColour = 0xBFE6FF;
// The instruction shows on the grass between the bunches and the crate, clear of the vine.
constexpr eng::Vec2 kInstructionAt{0, -450};

using scenekit::WorldSprite;

// Children are put in so that the left-most bunch, the last child, drops first.
void HangBunches(eng::Transform& stem) {
    for (int i = kBunches - 1; i >= 0; --i) {
        eng::SceneObject* bunch = eng::CreateObject("Bunch" + std::to_string(i), &stem);
        WorldSprite(*bunch, "Game/Game4/Bunch" + std::to_string(i % 2), 2);
        bunch->transform().SetLocalPosition({kHangX[i], kBunchY, 0});
    }
}

}  // namespace

void BuildGame4Scene() {
    eng::SceneObject* camera = scenekit::CreateMainCamera(eng::Color::Hex(kSkyColour));
    scenekit::CreateWorldBackground(*camera, "Game/Game4/Background");

    eng::SceneObject* support = eng::CreateObject("Support");
    WorldSprite(*support, "Game/Game4/Support", 0);
    support->transform().SetPosition({0, kSupportY, 0});
    support->AddComponent<Object_Shake>();

    eng::SceneObject* stem = eng::CreateObject("Stem", &support->transform());
    WorldSprite(*stem, "Game/Game4/Stem", 1);
    stem->transform().SetLocalPosition({0, kStemY, 0});
    stem->AddComponent<Object_Shake>();
    auto* control = stem->AddComponent<Game4_Stem>();
    HangBunches(stem->transform());

    WorldSprite(*eng::CreateObject("Crate"), "Game/Game4/Crate", kCrateSortingOrder)
        ->transform()
        .SetPosition({0, kCrateY, 0});

    eng::Transform& canvas = scenekit::CreateCanvas();
    control->m_tTimer = scenekit::CreateTimerBar(canvas, kSceneBarSeconds);
    scenekit::CreateInstruction(canvas, "instruction.tap_fast", kInstructionAt, scenekit::Gesture::TapFast);
    scenekit::CreateFade(canvas);
}
