/*
 * Creates a UI canvas that outlasts scene changes and is destroyed with the OverlayCanvas that
 * made it, and supplies the backdrop layer and close button that overlay screens share.
 */
#include "online/OverlayCanvas.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "kit/SceneKit.h"

namespace {
constexpr eng::Vec2 kCloseButtonSize{130, 130};
constexpr eng::Vec2 kCloseIconSize{110, 110};
constexpr float kIconLift = 7;  // half the button's lip: the glyph sits on the face
}  // namespace

OverlayCanvas::OverlayCanvas(const std::string& name, int sortingOrder) {
    eng::SceneObject* obj = eng::UiCanvas::Create(name);
    obj->GetComponent<eng::UiCanvas>()->SetSortingOrder(sortingOrder);
    eng::DontDestroyOnLoad(obj);
    object_ = obj;
}

OverlayCanvas::~OverlayCanvas() {
    // The owner may be destroyed after the engine has gone; the canvas object is then left alone.
    if (!eng::Engine::Exists()) return;
    if (eng::SceneObject* obj = object_.get()) eng::Destroy(obj);
}

// Valid only while the canvas object exists, as the reference is used without a check.
eng::Transform& OverlayCanvas::root() const { return object_.get()->transform(); }

eng::SceneObject& OverlayCanvas::CreateBlockingLayer(const std::string& name, eng::Transform& parent,
                                                     eng::Color backdrop) {
    eng::Image* image = scenekit::CreateImage(name, parent, "", {0, 0}, {0, 0});
    scenekit::Stretch(image->rectTransform());
    image->SetColor(backdrop);
    // Handed over hidden, so the caller can fill it before activating it.
    image->sceneObject().SetActive(false);
    return image->sceneObject();
}

eng::Button* OverlayCanvas::CreateCloseButton(const std::string& name, eng::Transform& parent, eng::Vec2 fromTopRight) {
    eng::Button* button = scenekit::CreateButton(name, parent, "UI/Button/RoundSmall_Pink", {0, 0}, kCloseButtonSize);
    eng::RectTransform& rect = eng::RectTransform::Of(button->sceneObject());
    rect.SetAnchors({1, 1}, {1, 1});
    // The distances are given as positive numbers and turned inwards from the corner: {80, 150}
    // places the button at (-80, -150).
    rect.SetAnchoredPosition({-fromTopRight.x, -fromTopRight.y});
    eng::Image* icon =
        scenekit::CreateImage(name + "Icon", button->transform(), "UI/Icon/Close", {0, kIconLift}, kCloseIconSize);
    // The icon lies over the button and would otherwise be hit by taps meant for it.
    icon->SetRaycastTarget(false);
    return button;
}
