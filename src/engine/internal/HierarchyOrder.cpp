#include "engine/internal/HierarchyOrder.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {
// The path from the scene down to the transform: scene rank, then sibling indices.
std::vector<int> PathOf(const Transform& t) {
    std::vector<int> path;
    for (const Transform* p = &t; p != nullptr; p = p->parent()) path.push_back(p->GetSiblingIndex());
    const bool survivor = t.sceneObject().scene() == &Engine::Current().persistentScene();
    path.push_back(survivor ? 1 : 0);
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

bool IsAfterInHierarchy(const Transform& a, const Transform& b) {
    // Lexicographic order of the paths is depth-first order: a parent comes before its children.
    return PathOf(b) < PathOf(a);
}

}  // namespace eng
