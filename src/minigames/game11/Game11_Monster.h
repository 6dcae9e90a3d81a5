#pragma once
// One platform of the climb: it only puts itself where the controller lays it out.
#include "engine/Math.h"
#include "engine/scene/Component.h"

class Game11_Monster : public eng::Component {
public:
    void SetInit(eng::Vec3 pVecPos);
};
