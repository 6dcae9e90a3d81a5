/*
 * Sends the fruit off on one linear tween; fSpeed is its duration, so smaller means faster.
 */
#include "minigames/game02/Game2_Fruit.h"

#include "engine/motion/Tweens.h"
#include "services/CameraExtents.h"

void Game2_Fruit::Init(float fSpeed) {
    m_fLeftPosX = MainCameraHalfExtents().x;
    eng::Tweens::MoveX(transform(), -kLeaveBeyondEdge - m_fLeftPosX, fSpeed).SetEase(eng::Ease::Linear);
}
