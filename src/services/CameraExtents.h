#pragma once
// Half the visible world area of the main orthographic camera: (orthographic size × aspect,
// orthographic size). Spawn points, margins and bounds of the mini-games are measured by it.
// Without a main camera it logs one error line and yields zero.
#include "engine/Math.h"

eng::Vec2 MainCameraHalfExtents();

// The depth of the stage's top bar (Canvas::kTopBarDepth) in world units of the main camera:
// the canvas is 1080 units wide, so its units scale with the view's width.
float TopBarWorldDepth();
