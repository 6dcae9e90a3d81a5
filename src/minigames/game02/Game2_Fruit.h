#pragma once
// A parading fruit: rides across the screen from where it was put to just beyond the left
// edge, at an even speed, and stays there.
#include "engine/scene/Component.h"

class Game2_Fruit : public eng::Component {
public:
    float m_fLeftPosX = 0;  // half the screen width in world units

    // The fruit ends this far beyond the left edge.
    static constexpr float kLeaveBeyondEdge = 1.5f;

    void Init(float fSpeed);
};
