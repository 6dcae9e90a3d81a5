/*
 * Start looks up the body once; each frame its velocity then becomes the object's right axis.
 */
#include "minigames/game13/Game13_Arrow.h"

#include "engine/RigidBody2D.h"
#include "engine/SceneObject.h"

void Game13_Arrow::Start() { m_Rigidbody2D = GetComponent<eng::RigidBody2D>(); }

void Game13_Arrow::Update() {
    if (m_Rigidbody2D != nullptr) transform().SetRight(m_Rigidbody2D->velocity());
}
