#include "kit/RunStateBar.h"

#include <string>

#include "core/run/DataMgr.h"
#include "core/run/PracticeMgr.h"
#include "core/text/Catalogue.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"

namespace scenekit {
namespace {
// The strip is as wide as the timer bar and sits in the gap between the bar and the edge.
constexpr float kStripWidth = 860;
constexpr float kStripHeight = 60;
constexpr float kFromEdge = 52;
constexpr eng::Vec2 kHeartSize{60, 56};
constexpr float kHeartStep = 66;
constexpr int kStageFontSize = 46;
constexpr float kStageOutline = 6;
// The label has the strip right of the hearts' room, flush right.
constexpr float kLabelWidth = kStripWidth - DataMgr::kStartHearts * kHeartStep - 12;

// Top or bottom: the side of the screen the timer bar is on.
bool BarAtBottom(eng::Transform& canvas) {
    eng::Transform* bar = canvas.FindChild("TimerBar");
    return bar != nullptr && eng::RectTransform::Of(bar->sceneObject()).anchorMin().y < 0.5f;
}

void AddHearts(eng::Transform& strip, int hearts) {
    for (int i = 0; i < DataMgr::kStartHearts; ++i) {
        const float x = -kStripWidth / 2 + kHeartSize.x / 2 + i * kHeartStep;
        eng::Image* heart =
            CreateImage("Heart" + std::to_string(i), strip, i < hearts ? "UI/Heart/Small_Full" : "UI/Heart/Small_Empty",
                        {x, 0}, kHeartSize);
        heart->SetRaycastTarget(false);
    }
}
}  // namespace

void CreateRunStateBar(eng::Transform& canvas) {
    const DataMgr* data = DataMgr::Instance();
    if (data == nullptr) return;
    const bool bottom = BarAtBottom(canvas);
    eng::RectTransform& strip =
        CreateUiObject(kRunStateName, canvas, {0, bottom ? kFromEdge : -kFromEdge}, {kStripWidth, kStripHeight});
    const eng::Vec2 anchor{0.5f, bottom ? 0.0f : 1.0f};
    strip.SetAnchors(anchor, anchor);
    // Practice has no hearts to lose: the strip names the band instead.
    const PracticeMgr* practice = PracticeMgr::Instance();
    const bool practising = practice != nullptr && practice->m_bActive;
    if (!practising) AddHearts(strip.transform(), data->m_nHeart);
    const std::string number = std::to_string(data->m_nStage);
    const std::string band = practising && practice->toy() ? ""
                             : data->m_bDifficulty         ? Tr("run.hard")
                                                           : Tr("run.stage", {number});
    const std::string stage = practising            ? Tr("run.practice", {band})
                              : data->m_bDifficulty ? Tr("run.stage_hard", {number})
                                                    : Tr("run.stage", {number});
    eng::Text* label =
        CreateText("Stage", strip.transform(), stage, kStageFontSize, {(kStripWidth - kLabelWidth) / 2, 0},
                   {kLabelWidth, kStripHeight}, eng::TextAnchor::MiddleRight);
    label->SetColor(eng::Color::Hex(kCreamColour));
    label->SetOutline(eng::Color::Hex(kInkColour), kStageOutline);
    label->SetRaycastTarget(false);
}

}  // namespace scenekit
