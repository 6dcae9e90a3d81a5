#pragma once
// Trigger contacts Box2D does not make: it only pairs fixtures when one body is dynamic, but
// a trigger must also report touching a kinematic or static body (or a collider without a
// body, as long as one of the two has a body). Each step this tests those pairs itself and
// reports the ones that were not overlapping at the previous step.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/internal/ContactDispatch.h"

class b2World;

namespace eng {

class Collider2D;

class TriggerOverlaps : private b2QueryCallback {
public:
    void Update(b2World& world, const std::vector<Collider2D*>& colliders, std::vector<ContactEvent>& began);

private:
    struct Pair {
        uint64_t first, second;  // collider ids, smaller first
        Collider2D* a;
        Collider2D* b;
        bool operator<(const Pair& o) const { return std::pair(first, second) < std::pair(o.first, o.second); }
        bool operator==(const Pair& o) const { return first == o.first && second == o.second; }
    };
    bool ReportFixture(b2Fixture* fixture) override;
    static bool Candidate(const b2Fixture& fixture);

    b2Fixture* probe_ = nullptr;
    std::vector<Pair> current_;
    std::vector<Pair> previous_;
};

}  // namespace eng
