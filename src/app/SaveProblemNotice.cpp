/*
 * Compares, once a frame, whether UnsavedProgress names a cause with whether the strip is showing,
 * and switches the strip to match. The strip's objects are built on the first frame that has a
 * cause, then kept across scene loads and only shown or hidden, so later problems reuse them.
 */
#include "app/SaveProblemNotice.h"

#include "core/UnsavedProgress.h"
#include "core/save/JsonMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "kit/SceneKit.h"

namespace {
constexpr eng::Vec2 kStripSize{1080, 60};  // thin: it sits over the top bars of every scene
constexpr int kFontSize = 34;
constexpr float kStripAlpha = 0.85f;
constexpr unsigned kWarningRed = 0xC0392B;
constexpr unsigned kWhite = 0xFFFFFF;
}  // namespace

void SaveProblemNotice::LateFrame() {
    const bool show = !UnsavedProgress::Cause().empty();
    // Nothing is built until the first problem: a session whose saves work pays nothing.
    if (!show && notice_.get() == nullptr) return;
    eng::SceneObject& notice = Notice();
    // SetActive is called just on a change, not on each frame a problem lasts.
    if (notice.activeSelf() != show) notice.SetActive(show);
}

eng::SceneObject& SaveProblemNotice::Notice() {
    if (eng::SceneObject* built = notice_.get()) return *built;
    eng::SceneObject* canvas = eng::UiCanvas::Create(kObjectName);
    canvas->GetComponent<eng::UiCanvas>()->SetSortingOrder(kSortingOrder);
    eng::DontDestroyOnLoad(canvas);
    eng::Image* strip = scenekit::CreateImage("SaveProblemStrip", canvas->transform(), "", {0, 0}, kStripSize);
    strip->SetColor(eng::Color::Hex(kWarningRed, kStripAlpha));
    // Neither the strip nor its text takes raycasts, so presses reach the bars they cover.
    strip->SetRaycastTarget(false);
    strip->rectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    // Anchored to the top centre: with the pivot in the strip's middle, 30 units down puts its
    // upper edge on the screen's edge.
    strip->rectTransform().SetAnchoredPosition({0, -kStripSize.y / 2});
    eng::Text* line = scenekit::CreateText("SaveProblemText", strip->transform(), kText, kFontSize, {0, 0}, kStripSize);
    line->SetColor(eng::Color::Hex(kWhite));
    line->SetRaycastTarget(false);
    notice_ = canvas;
    return *canvas;
}
