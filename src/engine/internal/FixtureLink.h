#pragma once
// Box2D's side of a Collider2D, kept out of its public header: its fixture, the static body
// of a collider without a RigidBody2D, and the frame the fixture was shaped with.
#include "engine/internal/Frame2D.h"

class b2Body;
class b2Fixture;

namespace eng {

struct FixtureLink {
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;
    Frame2D local{};  // in its body's space
};

}  // namespace eng
