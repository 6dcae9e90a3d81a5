/*
 * Both methods pick their source by nodesFromChildren, so count and list agree while nothing
 * changes between the calls; a path without nodes gives an empty list.
 */
#include "engine/Path.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace eng {

int Path::nodeCount() const {
    return static_cast<int>(nodesFromChildren ? transform().childCount() : nodes.size());
}

std::vector<Vec3> Path::WorldNodes() const {
    if (!nodesFromChildren) return nodes;
    std::vector<Vec3> out;
    out.reserve(transform().children().size());
    for (const Transform* child : transform().children()) out.push_back(child->position());
    return out;
}

}  // namespace eng
