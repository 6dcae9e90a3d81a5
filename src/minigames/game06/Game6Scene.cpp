#include "minigames/game06/Game6Scene.h"

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game06/Game6_Control.h"
#include "minigames/game06/Scratch.h"

namespace {
// The grime layer: the grime drawing at half resolution, 300 × 380 texels stretched over the
// 600 × 760 glass, so a stroke clears a quarter of the texels it would at full resolution and
// a rubbing frame stays cheap. The layer clears its unreachable top row itself.
constexpr const char* kLayerTexture = "Game/Game6/Grime_Layer";
constexpr eng::Vec2 kGlassSize{600, 760};
// Half the brush's side in texels: a 60-texel square is 120 canvas units, about a fingertip
// on a phone, so eight or so strokes wipe the pane inside the shortest (6 s) stage.
constexpr int kBrushSize = 30;
// The bar is set per band by the controller; this is its length as placed (the longest).
constexpr float kSceneBarSeconds = 9.0f;

// The window's opening is centred a little below the middle of the canvas, under the bar;
// the frame (1020 tall) reaches 50 units lower than the opening's centre line suggests.
constexpr float kWindowY = -20;
constexpr eng::Vec2 kFrameSize{760, 1020};
constexpr float kFrameBelowOpening = 50;
// Nubbi stands on the sill: 640 tall in a 760 opening; the mouth sits 160 under its centre.
constexpr eng::Vec2 kNubbiSize{600, 640};
constexpr float kNubbiY = -60;
constexpr eng::Vec2 kMouthSize{160, 120};
constexpr float kMouthBelowNubbi = 160;
constexpr unsigned kWallColour = 0xBFE4F7;
// The instruction shows on the wall under the window box: the grime is what is rubbed. It
// sits high enough that the rubbing hand under its right end stays whole above the bottom edge.
constexpr eng::Vec2 kInstructionAt{0, -690};
// How clean the pane is, between the bar and the frame's top (440), so the rubbing hand never
// covers it.
constexpr eng::Vec2 kCleanShareAt{0, 560};
constexpr eng::Vec2 kCleanShareSize{700, 100};
constexpr int kCleanShareFontSize = 64;

}  // namespace

void BuildGame6Scene() {
    scenekit::CreateMainCamera(eng::Color::Hex(kWallColour));
    eng::Transform& canvas = scenekit::CreateCanvas();
    scenekit::CreateImage("Background", canvas, "Game/Game6/Background", {0, 0}, {1080, 2340});

    auto* control = eng::CreateObject("Game6_Control")->AddComponent<Game6_Control>();

    eng::Transform& window = scenekit::CreateUiObject("Window", canvas, {0, kWindowY}, kGlassSize).transform();
    scenekit::CreateImage("Room", window, "Game/Game6/Room", {0, 0}, kGlassSize);
    eng::Image* nubbi = scenekit::CreateImage("Nubbi", window, "Game/Game6/Nubbi", {0, kNubbiY}, kNubbiSize);
    eng::Image* mouth = scenekit::CreateImage("Nubbi_Mouth", nubbi->transform(), "Game/Game6/Mouth_Closed",
                                              {0, -kMouthBelowNubbi}, kMouthSize);
    scenekit::CreateImage("Glass", window, "Game/Game6/Glass", {0, 0}, kGlassSize);

    eng::RectTransform& layer = scenekit::CreateUiObject("ImageScratch", window, {0, 0}, kGlassSize);
    auto* grime = layer.sceneObject().AddComponent<eng::RawImage>();
    if (auto art = eng::Resources::Load<eng::Sprite>(kLayerTexture)) grime->SetTexture(art->texture());
    eng::Image* frame =
        scenekit::CreateImage("Frame", window, "Game/Game6/Frame", {0, -kFrameBelowOpening}, kFrameSize);

    auto* scratch = layer.sceneObject().AddComponent<Scratch>();
    scratch->gfoilImg = &layer.sceneObject();
    scratch->brushSize = kBrushSize;
    scratch->m_lCovers = {frame};
    scratch->m_gGame6_Control = &control->sceneObject();
    scratch->m_gNubbi_Mouth = &mouth->sceneObject();
    scratch->m_sMouthEnd = eng::Resources::Load<eng::Sprite>("Game/Game6/Mouth_Open");
    scratch->m_ImageScratch = &layer.sceneObject();
    scratch->m_tCleanShare =
        scenekit::CreateText("CleanShare", canvas, "", kCleanShareFontSize, kCleanShareAt, kCleanShareSize);
    scratch->m_tCleanShare->SetFontStyle(eng::FontStyle::Bold);
    scratch->m_tCleanShare->SetColor(eng::Color::White());
    scratch->m_tCleanShare->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);

    control->m_tTimer = scenekit::CreateTimerBar(canvas, kSceneBarSeconds);
    scenekit::CreateInstruction(canvas, "instruction.wipe", kInstructionAt, scenekit::Gesture::Rub);
    scenekit::CreateFade(canvas);
}
