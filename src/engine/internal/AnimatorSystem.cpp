/*
 * Keeps a list of Animator pointers it does not own and advances a copy of it each frame, so an
 * Advance that adds or removes animators cannot upset the loop.
 */
#include "engine/internal/AnimatorSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/motion/Animator.h"

namespace eng {

AnimatorSystem& AnimatorSystem::Get() {
    Engine& engine = Engine::Current();
    if (AnimatorSystem* s = engine.GetSystem<AnimatorSystem>()) return *s;
    return *engine.AddSystem<AnimatorSystem>();
}

void AnimatorSystem::Add(Animator* animator) {
    animators_.push_back(animator);
    animator->registered_ = true;
}

void AnimatorSystem::Remove(Animator* animator) {
    std::erase(animators_, animator);
    animator->registered_ = false;
}

void AnimatorSystem::LateFrame() {
    // Objects are destroyed only after this phase, so the pointers stay valid throughout.
    snapshot_.assign(animators_.begin(), animators_.end());
    for (Animator* a : snapshot_) {
        // An animator removed earlier in this pass is still in the snapshot and is skipped by its
        // flag; a newly added one waits for the next frame.
        if (a->registered_) a->Advance(a->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

}  // namespace eng
