#pragma once
// The pooled state of one tween or sequence, owned by the Tweens system. Game code holds
// Tween / Sequence handles, never records.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"

namespace eng {

class Transform;

// What a tween drives. Transform properties are read and written directly; Custom goes
// through a getter/setter pair.
enum class TweenProperty : uint8_t {
    Position,
    LocalPosition,
    LocalScale,  // with an axis mask (single-axis moves)
    Rotation,
    LocalRotation,  // quaternions, the shortest way
    Jump,           // world position with hops
    Custom,         // float, Vec3 or Color through functions
    Sequence,
};

// Up to four channels: a float, a vector, a colour (r, g, b, a) or a quaternion (w, x, y, z).
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

struct SequenceChild {
    uint32_t record = 0;             // the nested tween (unused for callbacks)
    float start = 0, end = 0;        // span on the sequence's timeline
    std::function<void()> callback;  // set for callbacks
};

struct TweenRecord {
    uint32_t generation = 0;
    bool inUse = false;
    bool killed = false;
    bool started = false;  // start value captured
    bool nested = false;   // owned by a sequence
    bool ignoreTimeScale = false;
    bool snapping = false;
    bool watchesLife = false;
    TweenProperty property = TweenProperty::Custom;
    uint8_t axes = 0b111;  // x, y, z bits for position and scale tweens
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: without end
    int loopIndex = 0;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;     // since the delay ended
    bool passStart = true;  // the next sequence step starts a pass (its lower bound counts)

    Transform* transform = nullptr;
    const void* target = nullptr;  // what Tweens::Kill(target) matches
    std::weak_ptr<char> life;      // the target's life token when watchesLife

    TweenValue from, to;
    float jumpPower = 0;
    int jumpCount = 1;
    std::function<TweenValue()> getter;
    std::function<void(const TweenValue&)> setter;
    std::function<void()> onComplete, onUpdate;

    // Sequences: children sorted by start when first stepped; the eased timeline position.
    std::vector<SequenceChild> children;
    bool childrenSorted = true;
    float sequencePosition = 0;
    float lastChildStart = 0;  // where Join places the next item
};

}  // namespace eng
