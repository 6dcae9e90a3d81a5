#pragma once
// A target in the toy's sky: an arrow that reaches it while the bar runs counts a hit for the
// bow, goes back to its quiver, and the target pops up somewhere else in the sky. The toy so
// has something to aim at and a score to beat.
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Collider2D;
}
class Game13_Player;

class Game13_Target : public eng::Component {
public:
    Game13_Player* m_sPlayer = nullptr;  // set in the scene
    eng::Rect m_rSky;                    // where a target may stand, in world units (set in the scene)

    void MoveElsewhere();

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};
