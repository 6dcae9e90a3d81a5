#pragma once
// Freezes a dynamic body's x, y or both with a joint to a fixed anchor, leaving the other
// axis and the rotation to the simulation (a point-on-line joint for one axis, a pin for
// both). The anchor moves when code moves the body.
class b2Body;
class b2Joint;
class b2World;

namespace eng {

class PositionLock {
public:
    PositionLock() = default;
    PositionLock(const PositionLock&) = delete;
    PositionLock& operator=(const PositionLock&) = delete;

    // Rebuilds the joint for the axes (none: no joint) at the body's current position.
    void Set(b2World& world, b2Body& body, bool freezeX, bool freezeY);
    void Follow(const b2Body& body);
    void Release(b2World& world);

private:
    b2Body* anchor_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool x_ = false;
    bool y_ = false;
};

}  // namespace eng
