/*
 * Opens the hole with a scale tween when it is placed, and closes it from a routine.
 */
#include "minigames/game14/Game14_Hole.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"

void Game14_Hole::SetInit(eng::Vec3 pPos) {
    transform().SetLocalPosition(pPos);
    eng::Tweens::Scale(transform(), kOpenScale, kOpenSeconds);
    // The wait starts together with the 0.5 second opening, so closing begins 1.0 second after
    // placing.
    StartRoutine(Scale(kStayOpenSeconds));
}

eng::Routine Game14_Hole::Scale(float fTime) {
    co_await eng::WaitSeconds{fTime};
    eng::Tweens::Scale(transform(), 0.0f, kCloseSeconds);
}
