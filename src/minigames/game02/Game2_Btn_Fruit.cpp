/*
 * Relays a button press to the controller looked up on m_gFruitMgr, and switches the row's buttons
 * from a routine once the delay has passed.
 */
#include "minigames/game02/Game2_Btn_Fruit.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/game02/Game2_Fruit_Mgr.h"

void Game2_Btn_Fruit::Start() {
    if (m_gFruitMgr != nullptr) m_sFruitMgr = m_gFruitMgr->GetComponent<Game2_Fruit_Mgr>();
}

void Game2_Btn_Fruit::SetFruit(int iIndex) {
    if (m_sFruitMgr != nullptr) m_sFruitMgr->BtnSelect(iIndex);
}

void Game2_Btn_Fruit::SetInteractable(float fTime, bool bInteractable) {
    StartRoutine(SetchildInteractable(fTime, bInteractable));
}

eng::Routine Game2_Btn_Fruit::SetchildInteractable(float fTime, bool bInteractable) {
    co_await eng::WaitSeconds{fTime};
    for (eng::Transform* child : transform().children()) {
        // Only direct children are searched, and one without a Button is skipped.
        if (auto* button = child->sceneObject().GetComponent<eng::Button>()) button->SetInteractable(bInteractable);
    }
}
