#pragma once
// A handle on a tween (or sequence) run by the Tweens system. Copying a handle is cheap;
// once its tween has ended or been killed the handle goes stale and every call on it does
// nothing, so game code may keep handles without tracking their tweens' lives.
#include <cstdint>
#include <functional>

#include "engine/motion/Ease.h"

namespace eng {

class Object;
class Transform;
struct TweenRecord;

// Restart: each loop plays from the start again; Yoyo: every other loop plays backwards.
enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    // Still playing or waiting for its delay (false once completed or killed).
    bool IsActive() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops < 0 plays without end. Ignored on a tween inside a sequence: loop the sequence.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time: the tween moves while the time scale is 0.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Ties a getter/setter tween to an object: Tweens::Kill(object) kills it, and it ends
    // silently once the object is destroyed.
    Tween& SetTarget(const Object& target);
    Tween& SetTarget(const Transform& target);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);

    // Stops the tween where it stands, without completing it (no OnComplete).
    void Kill();

    bool operator==(const Tween&) const = default;

protected:
    friend class Tweens;
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    // The record while the tween plays; null once it ended (or with no engine left).
    TweenRecord* record() const;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: never a tween
};

}  // namespace eng
