/*
 * Builds a timeline by adding entries to the record behind the handle: tweens go through
 * Tweens::AddChild, while intervals and callbacks change the record directly.
 */
#include "engine/motion/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/motion/Tweens.h"

namespace eng {
Sequence& Sequence::Append(Tween tween) {
    if (auto* r = record()) Tweens::Get().AddChild(*r, tween, r->duration);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* r = record()) Tweens::Get().AddChild(*r, tween, r->lastChildStart);
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    if (auto* r = record()) Tweens::Get().AddChild(*r, tween, atTime);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval leaves lastChildStart alone, so a Join after it still lines up with the item
    // before the gap.
    if (auto* r = record(); r && seconds > 0) r->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* r = record()) InsertCallback(r->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (auto* r = record()) {
        const float at = atTime < 0 ? 0 : atTime;
        // The 0 is only a filler: an entry holding a callback is not looked up in the pool.
        r->children.push_back({0, at, at, std::move(fn)});
        r->lastChildStart = at;
        r->duration = std::max(r->duration, at);
        r->childrenSorted = false;
    }
    return *this;
}

float Sequence::Duration() const {
    auto* r = record();
    return r ? r->duration : 0.0f;
}

}  // namespace eng
