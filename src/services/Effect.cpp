/*
 * Caches the object's own animator, which Effect_Star0 checks for null before use.
 */
#include "services/Effect.h"

#include "engine/Animator.h"
#include "engine/SceneObject.h"

void Effect::Awake() { m_aAnimator = GetComponent<eng::Animator>(); }
