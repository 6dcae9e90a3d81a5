#pragma once
// A named list of nodes that objects can be moved along (PathMover::MoveTo). Nodes are world
// positions, set by the scene or rewritten by game code before each move; or, with
// nodesFromChildren, the world positions of the object's children at the moment a move starts.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Path : public Component {
public:
    std::string pathName;
    std::vector<Vec3> nodes;
    bool nodesFromChildren = false;

    int nodeCount() const;
    std::vector<Vec3> WorldNodes() const;
};

}  // namespace eng
