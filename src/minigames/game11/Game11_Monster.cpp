/*
 * Places a platform at a position relative to its parent.
 */
#include "minigames/game11/Game11_Monster.h"

#include "engine/scene/Transform.h"

void Game11_Monster::SetInit(eng::Vec3 pVecPos) { transform().SetLocalPosition(pVecPos); }
