#pragma once
// A timeline of tweens and callbacks played as one tween: appended items start where the
// timeline ends so far, inserted ones at a given time (they may overlap). The sequence's
// own ease (linear by default) shapes its timeline; its loops replay the whole timeline.
// A tween added to a sequence stops playing on its own; its delay shifts its start.
#include <functional>

#include "engine/motion/Tween.h"

namespace eng {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(Tween tween);
    // At the start time of the item added last (plays alongside it).
    Sequence& Join(Tween tween);
    Sequence& Insert(float atTime, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

    // Length of one loop of the timeline, in seconds.
    float Duration() const;

private:
    friend class Tweens;
    using Tween::Tween;
};

}  // namespace eng
