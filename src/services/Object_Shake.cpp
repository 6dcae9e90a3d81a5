#include "services/Object_Shake.h"

#include "core/save/PlayerSettings.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/Transform.h"

void Object_Shake::Start() { originPos = transform().localPosition(); }

void Object_Shake::Shake(Shake_Direction eDirection, float _amount, float _duration) {
    StartRoutine(WallShake(eDirection, _amount, _duration));
}

// With reduced motion the shake still takes its whole time, so whatever waits on it keeps
// its timing; only the object stays still.
eng::Routine Object_Shake::WallShake(Shake_Direction eDirection, float _amount, float _duration) {
    if (PlayerSettings::ReducedMotion()) _amount = 0;
    for (float t = 0; t <= _duration; t += eng::Time::fixedDeltaTime()) {
        ShakeStep(eDirection, _amount);
        co_await eng::NextFrame{};
    }
    transform().SetLocalPosition(originPos);
}

// The single-axis modes flatten the depth; the two-axis mode keeps it.
void Object_Shake::ShakeStep(Shake_Direction eDirection, float _amount) {
    const eng::Vec2 r = eng::Random::InsideUnitCircle();
    const eng::Vec3 o = originPos;
    switch (eDirection) {
        case DIRECTION_X:
            transform().SetLocalPosition({o.x + r.x * _amount, o.y, 0});
            break;
        case DIRECTION_Y:
            transform().SetLocalPosition({o.x, o.y + r.y * _amount, 0});
            break;
        case DIRECTION_XY:
            transform().SetLocalPosition({o.x + r.x * _amount, o.y + r.y * _amount, o.z});
            break;
    }
}
