#pragma once
// What the Esc key does in the scene it belongs to (open or close the pause panel, close
// the store): the desktop window's Esc handler calls Press, which runs the action of the
// live EscapeKey of the loaded scene, if any. Headless there is no window and no handler.
#include <functional>

#include "engine/scene/Component.h"

class EscapeKey : public eng::Component {
public:
    std::function<void()> m_onEscape;

    static void Press();

protected:
    void Awake() override;
};
