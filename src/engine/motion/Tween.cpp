/*
 * Each call looks the record up afresh through record() and changes it in place; nothing plays
 * here, since Tweens::LateFrame acts on the values later.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/motion/Tweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {
// Exists is tested before Get, which asks for the current engine and may add a system to it.
TweenRecord* Tween::record() const { return Engine::Exists() ? Tweens::Get().Find(*this) : nullptr; }

bool Tween::IsActive() const { return record() != nullptr; }

Tween& Tween::SetEase(Ease ease) {
    if (auto* r = record()) r->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = record()) r->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* r = record()) {
        // Any negative count becomes -1, and 0 becomes 1.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto* r = record()) r->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto* r = record()) {
        r->target = &target;
        r->life = target.lifeToken();
        r->watchesLife = true;
    }
    return *this;
}

Tween& Tween::SetTarget(const Transform& target) {
    if (auto* r = record()) {
        r->target = &target;
        // The scene object's token stands for the transform's life, while kills still match the
        // transform's own address.
        r->life = target.sceneObject().lifeToken();
        r->watchesLife = true;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* r = record()) r->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* r = record()) r->onUpdate = std::move(fn);
    return *this;
}

void Tween::Kill() {
    // Only a mark: the record stays in the pool until LateFrame releases it, so a tween can be
    // killed from inside its own callback.
    if (auto* r = record()) r->killed = true;
}

}  // namespace eng
