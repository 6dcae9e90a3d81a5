/*
 * Turns the arrow each frame so its local right axis follows the body's velocity.
 */
#include "minigames/game13/Game13_Arrow.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/scene/SceneObject.h"

void Game13_Arrow::Start() { m_Rigidbody2D = GetComponent<eng::RigidBody2D>(); }

void Game13_Arrow::Update() {
    if (m_Rigidbody2D != nullptr) transform().SetRight(m_Rigidbody2D->velocity());
}
