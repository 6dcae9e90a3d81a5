#pragma once
// One step of the column, and the foothold image that lies on it (both carry this component
// so the controller places them the same way): which of the three buttons leads onto it.
#include "engine/Math.h"
#include "engine/scene/Component.h"

class Game14_Monster : public eng::Component {
public:
    int m_BtnIndex = 0;

    void SetInit(eng::Vec3 pVecPos);
    void SetIndex(int nIndex);
};
