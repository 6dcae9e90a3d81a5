#pragma once
// Moves objects along named paths (Path components) as Catmull-Rom curves through their
// nodes, at an even speed shaped by an ease, ending exactly on the last node. An object that
// is not on the first node first curves in from where it stands. The move is a tween on the
// object's transform (game time; Tweens::Kill(transform) stops it); a new move of the same
// object replaces the one it is on. When a move completes, the named method is called on the
// given object by SendMessage, if that object is still alive.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"

namespace eng {

class Path;
class SceneObject;

class PathMover : public EngineSystem {
public:
    // An invalid handle (and an error line) when no live path has that name.
    static Tween MoveTo(SceneObject& object, std::string_view pathName, float time, Ease ease,
                        SceneObject* completeTarget = nullptr, std::string completeMethod = {});
    // The same along a path held in hand (an object's own path component, where many objects
    // each carry a path of the same name); an invalid handle when it has no nodes.
    static Tween MoveAlong(SceneObject& object, const Path& path, float time, Ease ease,
                           SceneObject* completeTarget = nullptr, std::string completeMethod = {});
    // The live Path component registered under the name, or null.
    static Path* FindPath(std::string_view pathName);

private:
    static PathMover& Get();
    std::vector<std::pair<const SceneObject*, Tween>> moves_;  // the path move each object is on
};

}  // namespace eng
