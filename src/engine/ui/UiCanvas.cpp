/*
 * Ties a root object's transform to the screen, so that canvas units below it come out as pixels.
 * Awake links the RectTransform to this canvas, which gives it the screen's size, and enabling or
 * disabling adds the canvas to the UiTree or removes it.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/Engine.h"
#include "engine/internal/UiTree.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace eng {

SceneObject* UiCanvas::Create(std::string name) {
    SceneObject* obj = CreateObject(std::move(name));
    obj->AddComponent<UiCanvas>()->rectTransform();
    return obj;
}

float UiCanvas::scaleFactor() const { return static_cast<float>(Screen::width()) / kReferenceWidth; }

Vec2 UiCanvas::referenceSize() const {
    return {kReferenceWidth,
            kReferenceWidth * static_cast<float>(Screen::height()) / static_cast<float>(Screen::width())};
}

RectTransform& UiCanvas::rectTransform() {
    RectTransform& rt = RectTransform::Of(sceneObject());
    // The link is made once; later calls just return the rectangle.
    if (rt.canvas_ != this) {
        rt.canvas_ = this;
        Refresh();
    }
    return rt;
}

void UiCanvas::Refresh() {
    Transform& t = transform();
    if (t.parent() != nullptr) return;
    const float s = scaleFactor();
    // The root sits at the screen's centre because its default pivot is its middle. On a screen
    // 540 wide, x is 270 and the scale 0.5.
    t.SetLocalPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0});
    t.SetLocalRotation(Quat::Identity());
    t.SetLocalScale({s, s, 1});
}

void UiCanvas::Awake() { rectTransform(); }
void UiCanvas::OnEnable() { UiTree::Get().Register(this); }
void UiCanvas::OnDisable() { UiTree::Get().Unregister(this); }

}  // namespace eng
