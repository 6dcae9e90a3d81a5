/*
 * Looks up the animator once on creation, so that derived effects need not search for it.
 */
#include "services/Effect.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"

void Effect::Awake() { m_aAnimator = GetComponent<eng::Animator>(); }
