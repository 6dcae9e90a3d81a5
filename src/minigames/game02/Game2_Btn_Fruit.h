#pragma once
// The row of fruit buttons: forwards each button's press to the controller and turns all
// the buttons on or off together after a delay.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class SceneObject;
}
class Game2_Fruit_Mgr;

class Game2_Btn_Fruit : public eng::Component {
public:
    eng::SceneObject* m_gFruitMgr = nullptr;  // set in the scene
    Game2_Fruit_Mgr* m_sFruitMgr = nullptr;

    void SetFruit(int iIndex);
    void SetInteractable(float fTime, bool bInteractable);

protected:
    void Start() override;

private:
    eng::Routine SetchildInteractable(float fTime, bool bInteractable);
};
