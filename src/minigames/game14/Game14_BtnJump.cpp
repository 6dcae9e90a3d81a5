/*
 * Passes a foothold button's index on to the controller's BtnSelect, and switches the child
 * buttons on or off from a routine.
 */
#include "minigames/game14/Game14_BtnJump.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/game14/Game14_Mgr.h"

void Game14_BtnJump::SetBtnSelect(int nIndex) {
    if (m_gGame14Mgr == nullptr) return;
    if (auto* mgr = m_gGame14Mgr->GetComponent<Game14_Mgr>()) mgr->BtnSelect(nIndex);
}

void Game14_BtnJump::SetInteractable(float fTime, bool bInteractable) {
    // Nothing here stops an earlier routine, so with overlapping calls the delay that ends last
    // decides.
    StartRoutine(SetchildInteractable(fTime, bInteractable));
}

eng::Routine Game14_BtnJump::SetchildInteractable(float fTime, bool bInteractable) {
    co_await eng::WaitSeconds{fTime};
    for (eng::Transform* child : transform().children()) {
        if (auto* button = child->sceneObject().GetComponent<eng::Button>()) button->SetInteractable(bInteractable);
    }
}
