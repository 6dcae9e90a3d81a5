#pragma once
// The invisible guide one enemy follows: it flies random paths over the play area, each from
// where the last one ended, at an even pace.
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Path;
}

class Game7_Enemy_Guide : public eng::Component {
public:
    eng::Path* m_tPath = nullptr;
    eng::Vec3 m_vParentCenter;

    // A new path from the current position through random points, flown in fTime seconds.
    void GoMove(float fTime);
    void MakeNode(float fTime) { GoMove(fTime); }  // the same, under its other name

protected:
    void Awake() override;
};

// The play area's half size inset by half a unit: where the enemies and their guides fly.
eng::Vec3 Game7PlayArea();
// A uniform point of the area of that half size below the top bar, at depth 0.
eng::Vec3 Game7RandomPoint(eng::Vec3 halfSize);
