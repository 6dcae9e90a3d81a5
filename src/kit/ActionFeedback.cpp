#include "kit/ActionFeedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/save/PlayerSettings.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"

namespace {
// A mark's parts, in child order.
enum Part { PART_BURST, PART_PICTURE, PART_BADGE, PART_LABEL };

constexpr unsigned kRightColour = 0x63D65E;  // the CLEAR! seal's green
constexpr unsigned kWrongColour = 0xFF6F8E;  // the MISS! seal's pink
constexpr unsigned kDueColour = 0xFFC93C;    // gold: the answer, shown after a wrong action
// The burst grows from just around the place to well beyond it while it fades: a flash that
// rings the place without hiding it.
constexpr float kBurstFrom = 1.2f;
constexpr float kBurstTo = 1.9f;
// With reduced motion the ring stands still just around the place: no flash, no growth.
constexpr float kGentleBurst = 1.35f;
// The badge pops in quickly at the place's upper-right corner and stays to the end.
constexpr float kBadgeSize = 130;
constexpr float kBadgeCorner = 0.36f;  // of the place's size, right and up from its centre
constexpr float kBadgeMinCorner = 60;  // a small place still gets its badge clear of its centre
constexpr float kBadgePop = 0.15f;
constexpr float kBadgeFrom = 0.4f;
constexpr float kPictureScale = 0.8f;
// The label floats up from just above the place.
constexpr int kLabelFontSize = 96;
constexpr eng::Vec2 kLabelSize{420, 130};
constexpr float kLabelAbove = 0.6f;  // of the place's size
constexpr float kLabelRise = 70;
constexpr float kLabelOutline = 8;
// How much of the place's size is kept between a mark's centre and the screen's edge.
constexpr float kKeptInside = 0.6f;
// Every part fades over the last part of the mark's life instead of vanishing.
constexpr float kFadeSeconds = 0.2f;

unsigned BurstColour(Verdict verdict) {
    switch (verdict) {
        case Verdict::Right:
            return kRightColour;
        case Verdict::Wrong:
            return kWrongColour;
        case Verdict::Due:
            return kDueColour;
    }
    return kRightColour;
}

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

eng::Image& PartImage(eng::Transform& mark, Part part) {
    return *mark.GetChild(part)->sceneObject().GetComponent<eng::Image>();
}

void SetAlpha(eng::Graphic& graphic, float alpha) {
    eng::Color c = graphic.color();
    c.a = alpha;
    graphic.SetColor(c);
}

eng::Transform& BuildMark(eng::Transform& root, int index) {
    eng::RectTransform& mark = scenekit::CreateUiObject("Mark" + std::to_string(index), root, {0, 0}, {0, 0});
    scenekit::CreateImage("Burst", mark.transform(), "UI/Feedback/Burst", {0, 0}, {0, 0})->SetRaycastTarget(false);
    scenekit::CreateImage("Picture", mark.transform(), "", {0, 0}, {0, 0})->SetRaycastTarget(false);
    scenekit::CreateImage("Badge", mark.transform(), "UI/Feedback/Tick", {0, 0}, {kBadgeSize, kBadgeSize})
        ->SetRaycastTarget(false);
    eng::Text* label = scenekit::CreateText("Label", mark.transform(), "", kLabelFontSize, {0, 0}, kLabelSize);
    label->SetColor(eng::Color::Hex(scenekit::kCreamColour));
    label->SetOutline(eng::Color::Hex(scenekit::kInkColour), kLabelOutline);
    label->SetRaycastTarget(false);
    mark.sceneObject().SetActive(false);
    return mark.transform();
}

eng::Vec2 ScreenPointOfWorld(eng::Vec3 world) {
    const eng::Camera* camera = eng::Camera::main();
    return camera != nullptr ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

// What the player sees of the object: a UI rectangle's centre, or the world point on screen.
eng::Vec2 ScreenPointOf(const eng::SceneObject& obj) {
    if (const auto* rect = obj.GetComponent<eng::RectTransform>()) {
        const eng::ScreenQuad q = rect->screenQuad();
        return q.origin + (q.axisU + q.axisV) * 0.5f;
    }
    return ScreenPointOfWorld(obj.transform().position());
}

float PlaceSizeOf(const eng::SceneObject& obj) {
    const auto* rect = obj.GetComponent<eng::RectTransform>();
    if (rect == nullptr) return ActionFeedback::kWorldPlaceSize;
    const eng::Vec2 size = rect->size();
    return std::min(size.x, size.y);
}
}  // namespace

void ActionFeedback::Build(eng::Transform& canvas) {
    eng::RectTransform& root = scenekit::CreateUiObject(kObjectName, canvas, {0, 0}, {0, 0});
    scenekit::Stretch(root);
    auto* feedback = root.sceneObject().AddComponent<ActionFeedback>();
    for (int i = 0; i < kMarks; ++i) feedback->m_lMarks[i].transform = &BuildMark(root.transform(), i);
    feedback->m_sTick = scenekit::Art("UI/Feedback/Tick");
    feedback->m_sCross = scenekit::Art("UI/Feedback/Cross");
    if (eng::Transform* fade = canvas.FindChild("Fade")) root.transform().SetSiblingIndex(fade->GetSiblingIndex());
}

ActionFeedback* ActionFeedback::Current() {
    eng::SceneObject* obj = eng::Find(kObjectName);
    return obj != nullptr ? obj->GetComponent<ActionFeedback>() : nullptr;
}

void ActionFeedback::At(const eng::SceneObject& obj, Verdict verdict, const ActionCue& cue) {
    ActionFeedback* feedback = Current();
    if (feedback == nullptr) return;
    ActionCue sized = cue;
    if (sized.size <= 0) sized.size = PlaceSizeOf(obj);
    feedback->Show(ScreenPointOf(obj), verdict, sized);
}

void ActionFeedback::AtWorld(eng::Vec3 worldPoint, Verdict verdict, const ActionCue& cue) {
    AtScreen(ScreenPointOfWorld(worldPoint), verdict, cue);
}

void ActionFeedback::AtScreen(eng::Vec2 screenPoint, Verdict verdict, const ActionCue& cue) {
    ActionFeedback* feedback = Current();
    if (feedback == nullptr) return;
    ActionCue sized = cue;
    if (sized.size <= 0) sized.size = kWorldPlaceSize;
    feedback->Show(screenPoint, verdict, sized);
}

const eng::SceneObject* ActionFeedback::LastMark(int back) const {
    if (back < 0 || back >= std::min(m_nShown, kMarks)) return nullptr;
    return &m_lMarks[(m_nNext + kMarks - 1 - back) % kMarks].transform->sceneObject();
}

void ActionFeedback::Show(eng::Vec2 screenPoint, Verdict verdict, const ActionCue& cue) {
    Mark& mark = m_lMarks[m_nNext];
    m_nNext = (m_nNext + 1) % kMarks;
    ++m_nShown;
    m_eLastVerdict = verdict;
    mark.gentle = PlayerSettings::ReducedMotion();
    mark.shownAt = eng::Time::time();

    eng::Transform& t = *mark.transform;
    t.SetAsLastSibling();  // the newest mark over the older ones
    const eng::Vec2 at = KeptOnScreen(screenPoint, cue.size);
    t.SetPosition({at.x, at.y, 0});
    eng::Image& burst = PartImage(t, PART_BURST);
    burst.SetColor(eng::Color::Hex(BurstColour(verdict)));
    eng::RectTransform::Of(burst.sceneObject()).SetSizeDelta({cue.size, cue.size});

    eng::Image& picture = PartImage(t, PART_PICTURE);
    picture.SetSprite(cue.picture);
    eng::RectTransform::Of(picture.sceneObject()).SetSizeDelta({cue.size * kPictureScale, cue.size * kPictureScale});
    picture.sceneObject().SetActive(cue.picture != nullptr);

    const float corner = std::max(cue.size * kBadgeCorner, kBadgeMinCorner);
    eng::Image& badge = PartImage(t, PART_BADGE);
    badge.SetSprite(verdict == Verdict::Right ? m_sTick : m_sCross);
    eng::RectTransform::Of(badge.sceneObject()).SetAnchoredPosition({corner, corner});
    badge.sceneObject().SetActive(verdict != Verdict::Due);

    eng::SceneObject& label = t.GetChild(PART_LABEL)->sceneObject();
    label.GetComponent<eng::Text>()->SetText(std::string(cue.label));
    mark.labelY = cue.size * kLabelAbove;
    label.SetActive(!cue.label.empty());

    t.sceneObject().SetActive(true);
    Animate(mark, 0);
    scenekit::RetireInstruction();
}

// A place at the screen's edge (a character pushed against it) still shows its whole mark.
eng::Vec2 ActionFeedback::KeptOnScreen(eng::Vec2 point, float size) const {
    const auto& root = eng::RectTransform::Of(sceneObject());
    const eng::ScreenQuad q = root.screenQuad();
    const float width = root.size().x;
    if (width <= 0) return point;
    const float margin = std::abs(q.axisU.x) / width * size * kKeptInside;
    const float left = std::min(q.origin.x, q.origin.x + q.axisU.x);
    const float bottom = std::min(q.origin.y, q.origin.y + q.axisV.y);
    const float right = left + std::abs(q.axisU.x);
    const float top = bottom + std::abs(q.axisV.y);
    if (right - left < 2 * margin || top - bottom < 2 * margin) return point;
    return {std::clamp(point.x, left + margin, right - margin), std::clamp(point.y, bottom + margin, top - margin)};
}

void ActionFeedback::Update() {
    const double now = eng::Time::time();
    for (const Mark& mark : m_lMarks) {
        if (!mark.transform->sceneObject().activeSelf()) continue;
        const float age = static_cast<float>(now - mark.shownAt);
        if (age >= kMarkSeconds) {
            mark.transform->sceneObject().SetActive(false);
        } else {
            Animate(mark, age);
        }
    }
}

// The parts at an age of the mark: the burst grows and fades, the badge pops, the label rises;
// a gentle mark stands still, its ring a steady outline of the place. Everything fades over
// the last moments.
void ActionFeedback::Animate(const Mark& mark, float age) {
    eng::Transform& t = *mark.transform;
    const float life = age / kMarkSeconds;
    const float fade = eng::mathf::Clamp01((kMarkSeconds - age) / kFadeSeconds);
    eng::Image& burst = PartImage(t, PART_BURST);
    const float grow = mark.gentle ? kGentleBurst : eng::mathf::Lerp(kBurstFrom, kBurstTo, EaseOut(life));
    burst.transform().SetLocalScale({grow, grow, 1});
    SetAlpha(burst, mark.gentle ? fade : 1 - life);
    eng::Image& badge = PartImage(t, PART_BADGE);
    const float pop = mark.gentle ? 1 : eng::mathf::Lerp(kBadgeFrom, 1, EaseOut(eng::mathf::Clamp01(age / kBadgePop)));
    badge.transform().SetLocalScale({pop, pop, 1});
    SetAlpha(badge, fade);
    SetAlpha(PartImage(t, PART_PICTURE), fade);

    eng::SceneObject& label = t.GetChild(PART_LABEL)->sceneObject();
    const float rise = mark.gentle ? 0 : kLabelRise * EaseOut(life);
    eng::RectTransform::Of(label).SetAnchoredPosition({0, mark.labelY + rise});
    SetAlpha(*label.GetComponent<eng::Text>(), fade);
}
