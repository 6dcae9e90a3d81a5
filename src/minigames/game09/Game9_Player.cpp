/*
 * Carries one character from a right press to its return to the pool. SetMove lays a path to the
 * bottle, starts the run and schedules the fill, while the end of the run calls PushPool by its
 * exposed name. The controller must have set the kind, the pool name and its own pointer before
 * that, since all three steps read them.
 */
#include "minigames/game09/Game9_Player.h"

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Path.h"
#include "engine/motion/PathMover.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "kit/SceneKit.h"
#include "minigames/game09/Game9_Control.h"
#include "services/ObjectPoolMgr.h"

namespace {

eng::Transform* FindTransform(std::string_view name) {
    eng::SceneObject* obj = eng::Find(name);
    return obj != nullptr ? &obj->transform() : nullptr;
}

}  // namespace

void Game9_Player::Awake() {
    Expose("PushPool", &Game9_Player::PushPool);
    Expose("FillCheck", &Game9_Player::FillCheck);
    m_tGlassbottle_Grape = FindTransform("Glassbottle_Grape");
    m_tGlassbottle_Pineapple = FindTransform("Glassbottle_Pineapple");
    m_tPath = GetComponent<eng::Path>();
    m_Animator = GetComponent<eng::Animator>();
}

void Game9_Player::SetMove() {
    const bool grape = m_eCharacter == CHARACTER_NUBBI;
    if (grape) transform().SetLocalEulerAngles({0, 180, 0});  // the grape bottle is on its other side
    if (m_Animator != nullptr) m_Animator->SetBool("Run_R", true);
    // The nodes must be laid before GoMove starts the run; with no bottle found, the path keeps
    // the nodes it had.
    if (eng::Transform* bottle = grape ? m_tGlassbottle_Grape : m_tGlassbottle_Pineapple) BuildPath(*bottle);
    GoMove(kRunSeconds);
    // The fill comes 1.0 s after the press and the run lasts 1.5 s, so the bottle rises before the
    // character is due back in its pool.
    Invoke(&Game9_Player::FillCheck, kFillDelay);
}

// Sideways along the front row to below the bottle, then up into it.
void Game9_Player::BuildPath(eng::Transform& bottle) {
    const eng::Camera* camera = eng::Camera::main();
    if (m_tPath == nullptr || camera == nullptr) return;
    const eng::Vec2 screen = scenekit::ScreenCenter(bottle.sceneObject());
    const eng::Vec3 p = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The path starts at the origin, the place of the column's front. A bottle at (-2, 3) gives
    // (0, 0), (-2, 0), (-2, 3).
    m_tPath->nodes.assign({{0, 0, 0}, {p.x, 0, 0}, {p.x, p.y, 0}});
}

void Game9_Player::GoMove(float fTime) {
    if (m_tPath == nullptr) return;
    eng::PathMover::MoveAlong(sceneObject(), *m_tPath, fTime, eng::Ease::OutSine, &sceneObject(), "PushPool");
}

void Game9_Player::ShowMiss() {
    if (m_Animator != nullptr) m_Animator->Play(kMissState);
}

void Game9_Player::PushPool() {
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) pools->PushPool(m_strObjectPoolName, &sceneObject(), nullptr);
}

void Game9_Player::FillCheck() {
    if (m_sGame9_Control != nullptr) m_sGame9_Control->FillCheck(m_eCharacter);
}
