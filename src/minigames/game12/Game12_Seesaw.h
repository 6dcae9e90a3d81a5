#pragma once
// The seesaw: a dynamic board pinned at the world origin that tilts under the character, at
// most kTiltLimit degrees either way. It plays its swing sound each time it passes from one
// side to the other, and places the stars on itself.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class RigidBody2D;
}

class Game12_Seesaw : public eng::Component {
public:
    static constexpr float kTiltLimit = 20.0f;
    // Angles read in [0, 360): a tilt past the limit is caught within these windows.
    static constexpr float kLeftCatchFrom = 50.0f;
    static constexpr float kRightCatchFrom = 300.0f;
    // The swing sound: just right of level (0 … 5) and just left of it (355 … 359).
    static constexpr float kRightSwingBelow = 5.0f;
    static constexpr float kLeftSwingFrom = 355.0f;
    static constexpr float kLeftSwingBelow = 359.0f;
    static constexpr float kStarHeight = 1.4f;
    static constexpr float kStarDelay = 1.0f;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr const char* kStarPool = "Effect_Star1";
    // The spot of a star by its index: the first star uses kFirstSpots, the later ones kSpots.
    static constexpr float kFirstSpots[] = {-4.0f, 4.0f};
    static constexpr float kSpots[] = {4.0f, 0.0f, -4.0f};

    int m_iRandom = 0;
    bool m_bSeesawSoundRight = false;
    bool m_bSeesawSoundLeft = false;

    void CreateWeinBeere();
    eng::Routine InitWeinBeere();
    // The local z angle held within the stops (the Part's physics-step rule).
    void LimitTilt();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void InitFirstWeinBeere();
    void SwingSound();
    void PlaceStar(float x);

    eng::RigidBody2D* m_body = nullptr;
};
