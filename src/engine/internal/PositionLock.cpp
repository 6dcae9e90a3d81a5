/*
 * Holds a body in place by jointing it to an anchor body created at its position. Set builds the
 * pair, Follow carries the anchor along, and Release removes both and forgets the axes.
 */
#include "engine/internal/PositionLock.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

namespace eng {

void PositionLock::Set(b2World& world, b2Body& body, bool freezeX, bool freezeY) {
    // An unchanged lock keeps its joint and its anchor where they are.
    if (joint_ != nullptr && freezeX == x_ && freezeY == y_) return;
    Release(world);
    x_ = freezeX;
    y_ = freezeY;
    if (!freezeX && !freezeY) return;
    b2BodyDef anchorDef;
    anchorDef.position = body.GetPosition();
    anchor_ = world.CreateBody(&anchorDef);
    if (freezeX && freezeY) {
        b2RevoluteJointDef pin;
        pin.Initialize(anchor_, &body, body.GetPosition());
        joint_ = world.CreateJoint(&pin);
    } else {
        // A wheel joint without a spring keeps the body's origin on a line along the free axis.
        b2WheelJointDef line;
        // Freezing x leaves the vertical axis (0, 1) free, and freezing y the horizontal one.
        line.Initialize(anchor_, &body, body.GetPosition(), freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        line.stiffness = 0;
        line.damping = 0;
        joint_ = world.CreateJoint(&line);
    }
}

void PositionLock::Follow(const b2Body& body) {
    if (anchor_ != nullptr) anchor_->SetTransform(body.GetPosition(), 0);
}

void PositionLock::Release(b2World& world) {
    // The joint goes first: destroying the anchor also destroys joints attached to it, which would
    // leave joint_ dangling.
    if (joint_ != nullptr) world.DestroyJoint(joint_);
    if (anchor_ != nullptr) world.DestroyBody(anchor_);
    joint_ = nullptr;
    anchor_ = nullptr;
    x_ = y_ = false;
}

}  // namespace eng
