#pragma once
// A star that gives itself back to its pool when its end animation is nearly over. The game
// that counts stars sets m_bCollision once a star is counted, so that it counts once; it is
// cleared when the star goes back.
#include "services/Effect.h"

class Effect_Star0 : public Effect {
public:
    static constexpr const char* kEndState = "Effect_Star_End";
    static constexpr float kReturnTime = 0.9f;  // normalized time of kEndState

    bool m_bCollision = false;

protected:
    void FixedUpdate() override;
};
