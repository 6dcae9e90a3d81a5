#pragma once
// The run's state in view while a stage plays: the hearts left and the stage number, small, in
// a strip between the stage's timer bar and the nearest screen edge (over a bar at the top,
// under a bar at the bottom), out of the play area. The values cannot change during a stage
// (a heart is taken in the game-over scene), so the strip is written once, at build. In
// practice it shows the band and no hearts.
namespace eng {
class Transform;
}

namespace scenekit {

inline constexpr const char* kRunStateName = "RunState";

void CreateRunStateBar(eng::Transform& canvas);

}  // namespace scenekit
