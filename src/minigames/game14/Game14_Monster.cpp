/*
 * Places a column piece in its parent's space and keeps its button index.
 */
#include "minigames/game14/Game14_Monster.h"

#include "engine/scene/SceneObject.h"

void Game14_Monster::SetInit(eng::Vec3 pVecPos) { transform().SetLocalPosition(pVecPos); }

void Game14_Monster::SetIndex(int nIndex) { m_BtnIndex = nIndex; }
