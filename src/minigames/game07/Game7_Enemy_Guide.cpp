#include "minigames/game07/Game7_Enemy_Guide.h"

#include "engine/Random.h"
#include "engine/motion/Path.h"
#include "engine/motion/PathMover.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "services/CameraExtents.h"

namespace {
constexpr float kInset = 0.5f;
}  // namespace

eng::Vec3 Game7PlayArea() {
    const eng::Camera* camera = eng::Camera::main();
    if (camera == nullptr) return {};
    const float size = camera->orthographicSize();
    return {(2 * size * camera->aspect()) * 0.5f - kInset, (size * 2) * 0.5f - kInset, 0};
}

// The area's top ends under the stage's top bar: a pest is never out of sight or reach behind
// the timer bar or the settings button.
eng::Vec3 Game7RandomPoint(eng::Vec3 halfSize) {
    const float x = eng::Random::Range(-halfSize.x, halfSize.x);
    const float y = eng::Random::Range(-halfSize.y, halfSize.y - TopBarWorldDepth());
    return {x, y, 0};
}

void Game7_Enemy_Guide::Awake() {
    m_vParentCenter = Game7PlayArea();
    m_tPath = GetComponent<eng::Path>();
}

void Game7_Enemy_Guide::GoMove(float fTime) {
    if (m_tPath == nullptr || m_tPath->nodes.empty()) return;
    m_tPath->nodes[0] = transform().position();
    for (size_t i = 1; i < m_tPath->nodes.size(); ++i) m_tPath->nodes[i] = Game7RandomPoint(m_vParentCenter);
    eng::PathMover::MoveTo(sceneObject(), m_tPath->pathName, fTime, eng::Ease::Linear);
}
