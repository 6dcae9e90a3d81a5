#include "kit/OutcomeStamp.h"

#include "core/run/ScenesMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"

namespace {
// Above the middle of the screen, where every mini-game's play area is, and clear of the top bar.
constexpr eng::Vec2 kStampAt{0, 180};
constexpr eng::Vec2 kSealSize{340, 340};
constexpr eng::Vec2 kWordAt{0, -230};
constexpr eng::Vec2 kWordSize{900, 170};
constexpr int kWordFontSize = 130;
constexpr float kWordOutline = 12;
// A short pop: it must read well inside the shortest outcome pause (a direct report starts the
// half-second cover fade at once).
constexpr float kPopSeconds = 0.18f;
constexpr float kPopFromScale = 0.35f;
constexpr float kTiltDegrees = -8;

// One face of the stamp, hidden: the seal and its word. Both faces are built with the scene, so
// the moment of decision loads nothing.
void BuildFace(eng::Transform& root, bool bDie) {
    eng::RectTransform& face = scenekit::CreateUiObject(bDie ? "Miss" : "Clear", root, kStampAt, kSealSize);
    eng::Image* seal =
        scenekit::CreateImage("Seal", face.transform(), bDie ? "UI/Stamp/Miss" : "UI/Stamp/Clear", {0, 0}, kSealSize);
    seal->SetRaycastTarget(false);
    eng::Text* word = scenekit::CreateText("Word", face.transform(), bDie ? Tr("stamp.miss") : Tr("stamp.clear"),
                                           kWordFontSize, kWordAt, kWordSize);
    word->SetColor(eng::Color::Hex(scenekit::kCreamColour));
    word->SetOutline(eng::Color::Hex(scenekit::kInkColour), kWordOutline);
    word->SetRaycastTarget(false);
    face.sceneObject().SetActive(false);
}
}  // namespace

void OutcomeStamp::Build(eng::Transform& canvas) {
    ScenesMgr::SetOutcomeDisplay(&OutcomeStamp::ShowOutcome);
    eng::RectTransform& root = scenekit::CreateUiObject(kObjectName, canvas, {0, 0}, {0, 0});
    scenekit::Stretch(root);
    root.sceneObject().AddComponent<OutcomeStamp>();
    BuildFace(root.transform(), false);
    BuildFace(root.transform(), true);
    if (eng::Transform* fade = canvas.FindChild("Fade")) {
        root.transform().SetSiblingIndex(fade->GetSiblingIndex());
    }
}

OutcomeStamp* OutcomeStamp::Current() {
    eng::SceneObject* obj = eng::Find(kObjectName);
    return obj != nullptr ? obj->GetComponent<OutcomeStamp>() : nullptr;
}

void OutcomeStamp::ShowOutcome(bool bDie) {
    OutcomeStamp* stamp = Current();
    if (stamp == nullptr || (stamp->shown() && stamp->m_bDie == bDie)) return;
    stamp->Pop(bDie);
}

void OutcomeStamp::Pop(bool bDie) {
    ++m_nShown;
    m_bDie = bDie;
    m_dShownAt = eng::Time::time();
    transform().GetChild(bDie ? 0 : 1)->sceneObject().SetActive(false);
    eng::Transform& face = *transform().GetChild(bDie ? 1 : 0);
    face.sceneObject().SetActive(true);
    // The opening word has said what to do; now only the outcome speaks.
    if (eng::Transform* canvas = transform().parent()) {
        if (eng::Transform* word = canvas->FindChild("Instruction")) word->sceneObject().SetActive(false);
    }
    face.SetLocalScale({kPopFromScale, kPopFromScale, 1});
    face.SetLocalEulerAngles({0, 0, 0});
    eng::Tweens::Scale(face, 1.0f, kPopSeconds).SetEase(eng::Ease::OutBack);
    eng::Tweens::LocalRotate(face, {0, 0, kTiltDegrees}, kPopSeconds).SetEase(eng::Ease::OutBack);
}
