/*
 * Answers from stored positions or from the owner's children, read afresh on each call; WorldNodes
 * returns a copy, so the caller may change it freely.
 */
#include "engine/motion/Path.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {

int Path::nodeCount() const { return static_cast<int>(nodesFromChildren ? transform().childCount() : nodes.size()); }

std::vector<Vec3> Path::WorldNodes() const {
    if (!nodesFromChildren) return nodes;
    std::vector<Vec3> out;
    out.reserve(transform().children().size());
    for (const Transform* child : transform().children()) out.push_back(child->position());
    return out;
}

}  // namespace eng
