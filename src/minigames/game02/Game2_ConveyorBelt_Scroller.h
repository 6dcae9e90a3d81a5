#pragma once
// Scrolls the belt pieces to the left; a piece past the left threshold jumps right by the
// length of the whole chain, so overlapping identical pieces make an endless belt.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

class Game2_ConveyorBelt_Scroller : public eng::Component {
public:
    std::vector<eng::Transform*> m_tConveyorBelt;  // set in the scene
    float m_fSpeed = 0;
    float m_fLeftPosX = 0;
    float m_fRightPosX = 0;

    // Pieces overlap: each is laid this fraction of its width after the previous one.
    static constexpr float kPieceSpacing = 0.6f;

    static float SpeedFor(int stage) { return 3.0f + 0.05f * stage; }

protected:
    void Start() override;
    void Update() override;
};
