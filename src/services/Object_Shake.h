#pragma once
// Shakes its object around the local position it had when it started. The shake's clock
// advances by the physics step once per frame, so a shake lasts duration ÷ step frames
// whatever the frame rate; it always ends back exactly at originPos. Reduced motion keeps the
// object still for the same time.
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Object_Shake : public eng::Component {
public:
    enum Shake_Direction {
        DIRECTION_X = 0,
        DIRECTION_Y = 1,
        DIRECTION_XY = 2,
    };

    eng::Vec3 originPos;

    void Shake(Shake_Direction eDirection, float _amount, float _duration);
    // The shake itself, for a caller that runs it under its own control.
    eng::Routine WallShake(Shake_Direction eDirection, float _amount, float _duration);

protected:
    void Start() override;

private:
    void ShakeStep(Shake_Direction eDirection, float _amount);
};
