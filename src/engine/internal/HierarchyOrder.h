#pragma once
// Hierarchy order: the active scene's roots in order, each followed depth-first by its
// children, then the objects that survive scene loads in the same way.
namespace eng {

class Transform;

// True when `a` comes after `b` in hierarchy order.
bool IsAfterInHierarchy(const Transform& a, const Transform& b);

}  // namespace eng
