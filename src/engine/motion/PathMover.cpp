/*
 * Turns a move along a path into one tween that runs a parameter from 0 to 1 and writes the
 * spline's point at it to the object's transform. MoveTo looks the path up by name and hands over
 * to MoveAlong, which does the work. The nodes are read once at the start, so later changes to the
 * path leave a running move as it is.
 */
#include "engine/motion/PathMover.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "engine/internal/Spline.h"
#include "engine/motion/Path.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {

// Closer than this to the first node counts as standing on it.
constexpr float kOnNode = 1e-4f;

}  // namespace

PathMover& PathMover::Get() {
    Engine& engine = Engine::Current();
    if (PathMover* m = engine.GetSystem<PathMover>()) return *m;
    return *engine.AddSystem<PathMover>();
}

Path* PathMover::FindPath(std::string_view pathName) {
    for (Component* c : Engine::Current().liveComponents()) {
        auto* path = dynamic_cast<Path*>(c);
        if (path != nullptr && path->isLive() && path->pathName == pathName) return path;
    }
    return nullptr;
}

Tween PathMover::MoveTo(SceneObject& object, std::string_view pathName, float time, Ease ease,
                        SceneObject* completeTarget, std::string completeMethod) {
    Path* path = FindPath(pathName);
    if (path == nullptr || path->nodeCount() == 0) {
        Log::Error("PathMover: no path named \"" + std::string(pathName) + "\" with nodes");
        return {};
    }
    return MoveAlong(object, *path, time, ease, completeTarget, std::move(completeMethod));
}

Tween PathMover::MoveAlong(SceneObject& object, const Path& path, float time, Ease ease, SceneObject* completeTarget,
                           std::string completeMethod) {
    if (path.nodeCount() == 0) return {};
    Transform& transform = object.transform();
    std::vector<Vec3> points = path.WorldNodes();
    // Adding the current position keeps the object from jumping to the first node. Within 0.0001
    // units it would only double that node.
    if (Vec3::Distance(points.front(), transform.position()) > kOnNode) {
        points.insert(points.begin(), transform.position());
    }
    auto spline = std::make_shared<const Spline>(std::move(points));

    PathMover& self = Get();
    // One pass kills this object's earlier move and drops ended entries, so the old move cannot
    // fight the new one over the position.
    std::erase_if(self.moves_, [&](auto& move) {
        if (move.first == &object) move.second.Kill();
        return move.first == &object || !move.second.IsActive();
    });

    // The setter holds a bare reference to the transform; SetTarget ties the tween to the object's
    // life, so it ends with it.
    Tween tween = Tweens::To([] { return 0.0f; },
                             [&transform, spline](float t) { transform.SetPosition(spline->Evaluate(t)); }, 1.0f, time)
                      .SetEase(ease)
                      .SetTarget(transform);
    if (completeTarget != nullptr && !completeMethod.empty()) {
        tween.OnComplete([target = Ref<SceneObject>(completeTarget), method = std::move(completeMethod)] {
            if (SceneObject* o = target.get()) SendMessage(*o, method);
        });
    }
    self.moves_.emplace_back(&object, tween);
    return tween;
}

}  // namespace eng
