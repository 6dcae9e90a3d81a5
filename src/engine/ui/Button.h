#pragma once
// A pressable user-interface element. A press and a release of the same pointer over the
// same interactable button is a click: onClick's handlers run (also while the time scale is
// 0: the event system runs on real frames). The look follows the state — normal, pressed
// (while a pointer holds it) or disabled (not interactable) — by tinting the target graphic
// or by swapping the target image's sprite. The target graphic defaults to the graphic on
// the button's own object.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/internal/UiEvent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {

class Graphic;

class Button : public Component {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    struct Colors {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    UiEvent onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    Colors colors() const { return colors_; }
    void SetColors(Colors c);
    void SetPressedSprite(std::shared_ptr<Sprite> s);
    void SetDisabledSprite(std::shared_ptr<Sprite> s);
    // The same by resource path, loaded the first time the state shows: most buttons are never
    // disabled, and none is pressed while its scene loads, so a scene decodes only its
    // buttons' normal pictures.
    void SetPressedSpritePath(std::string path);
    void SetDisabledSpritePath(std::string path);
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    bool pressed() const { return pressed_; }

    // Event system side.
    void SetPressed(bool pressed);
    void Click();  // runs the handlers if the button is active and interactable

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyLook();
    static const std::shared_ptr<Sprite>& StateSprite(std::shared_ptr<Sprite>& sprite, std::string& path);

    bool interactable_ = true;
    bool pressed_ = false;
    Transition transition_ = Transition::ColorTint;
    Colors colors_;
    std::shared_ptr<Sprite> pressedSprite_, disabledSprite_;
    std::string pressedPath_, disabledPath_;  // not loaded yet
    mutable Ref<Graphic> target_;
};

}  // namespace eng
