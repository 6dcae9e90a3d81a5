#pragma once
// The parent of the three foothold buttons: forwards each button's press to the controller
// and switches all three on or off together after a delay.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class SceneObject;
}

class Game14_BtnJump : public eng::Component {
public:
    eng::SceneObject* m_gGame14Mgr = nullptr;  // set in the scene

    void SetBtnSelect(int nIndex);
    void SetInteractable(float fTime, bool bInteractable);

private:
    eng::Routine SetchildInteractable(float fTime, bool bInteractable);
};
