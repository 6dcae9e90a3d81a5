#pragma once
// Scrolls a strip of equal background tiles endlessly: every frame each tile moves by the speed,
// and the tile that passes one tile length beyond the origin jumps by the strip's whole length
// to the far end. Laid out from the origin (tile i at i·w or i·h), the strip never shows a gap
// as long as it covers the view plus one tile.
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class Transform;
}

class BG_Scroller : public eng::Component {
public:
    enum SCROLLER {
        SCROLLER_LEFT_X = 0,
        SCROLLER_RIGHT_X = 1,
        SCROLLER_TOP_Y = 2,
        SCROLLER_BOTTOM_Y = 3,
    };

    SCROLLER m_eScroller = SCROLLER_LEFT_X;
    std::vector<eng::Transform*> m_tScroller;
    float m_fSpeed = 0;         // world units per second, read every frame
    eng::Vec2 m_vBoundsLength;  // the first tile's sprite size, unscaled
    // Threshold and wrap distance of the active direction.
    float m_fLeftX = 0;
    float m_fRightX = 0;
    float m_fTopY = 0;
    float m_fBottomY = 0;

    float BGSpeed() const { return m_fSpeed; }
    void SetBGSpeed(float speed) { m_fSpeed = speed; }
    // Stops the scroll; the tiles stay where they are.
    void CoroutineAllStop() { StopAllRoutines(); }

protected:
    void Start() override;

private:
    bool MeasureFirstTile();
    void SetThresholds();
    eng::Routine Scroll();
    void ScrollTile(eng::Transform& tile, float step) const;
};
