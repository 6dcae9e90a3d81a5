/*
 * Runs a pool of tween records addressed by index and generation. Creating functions fill a record
 * and list it as a root. LateFrame then advances each root that no sequence has taken over:
 * Advance turns elapsed time into a position within the current loop, which Seek eases and passes
 * to Apply, or to StepChildren for a sequence. Kills only mark a record, and LateFrame is what
 * releases it, so records stay in place while callbacks run. Tweens created by those callbacks
 * wait in added_ until the pass is over.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

constexpr uint8_t kAllAxes = 0b111;

// Frame times are summed in float steps; a tween within this of its end has reached it.
constexpr double kTimeEpsilon = 1e-6;

TweenValue FromVec3(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
Vec3 ToVec3(const TweenValue& v) { return {v.v[0], v.v[1], v.v[2]}; }
TweenValue FromQuat(const Quat& q) { return {{q.w, q.x, q.y, q.z}}; }
Quat ToQuat(const TweenValue& v) { return {v.v[0], v.v[1], v.v[2], v.v[3]}; }

// Exact at both ends; overshooting eases may take e outside [0, 1] in between.
TweenValue Lerp(const TweenValue& a, const TweenValue& b, float e) {
    // The sum below can miss b through rounding: in floats, a = 100000000 and b = 1 would end on
    // 0.
    if (e == 1.0f) return b;
    TweenValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * e;
    return out;
}

// Height of one hop at phase u (whole numbers: on the ground), peaking at 1 halfway.
float Hop(float u) {
    // floor also handles negative phases from an overshooting ease: u = -0.1 gives f = 0.9 and a
    // height of 0.36.
    float f = u - std::floor(u);
    return 4 * f * (1 - f);
}

Vec3 Snap(Vec3 v, bool snapping) { return snapping ? Vec3{std::round(v.x), std::round(v.y), std::round(v.z)} : v; }

// Replaces the masked axes of `base` with those of `value`, rounded when snapping.
Vec3 Merge(Vec3 base, Vec3 value, uint8_t axes, bool snapping) {
    value = Snap(value, snapping);
    if (axes & 1) base.x = value.x;
    if (axes & 2) base.y = value.y;
    if (axes & 4) base.z = value.z;
    return base;
}

bool Forward(const TweenRecord& r) { return r.loopType == LoopType::Restart || r.loopIndex % 2 == 0; }

}  // namespace

Tweens& Tweens::Get() {
    Engine& engine = Engine::Current();
    if (Tweens* t = engine.GetSystem<Tweens>()) return *t;
    return *engine.AddSystem<Tweens>();
}

// ---- creation ---------------------------------------------------------------------------

Tween Tweens::Create(TweenProperty property, Transform* transform, float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    TweenRecord& r = records_[index];
    // Keep the children's storage: a pooled sequence reuses it.
    std::vector<SequenceChild> children = std::move(r.children);
    uint32_t generation = r.generation + 1;
    r = TweenRecord{};
    r.children = std::move(children);
    // A new generation makes handles to the slot's former tween stale. On wraparound 0 is skipped,
    // since it marks a handle that never had a tween.
    r.generation = generation == 0 ? 1 : generation;
    r.inUse = true;
    r.property = property;
    r.duration = std::max(0.0f, duration);
    if (transform != nullptr) {
        r.transform = transform;
        r.target = transform;
        // The life token lets Advance notice that the object is gone before the raw transform
        // pointer is used.
        r.life = transform->sceneObject().lifeToken();
        r.watchesLife = true;
    }
    (advancing_ ? added_ : roots_).push_back(index);
    // While LateFrame runs, the new index goes to added_ instead: roots_ is being compacted in
    // place, and its final resize would cut off anything pushed during the loop.
    return Tween(index, r.generation);
}

Tween Tweens::CreateMove(TweenProperty property, Transform& t, Vec3 end, uint8_t axes, float duration, bool snapping) {
    Tween h = Create(property, &t, duration);
    TweenRecord& r = records_[h.index_];
    // Only the end is stored now; Capture reads the start on the first step, so moves queued one
    // after another pick up where the last one left off.
    r.to = FromVec3(end);
    r.axes = axes;
    r.snapping = snapping;
    return h;
}

Tween Tweens::CreateCustom(std::function<TweenValue()> getter, std::function<void(const TweenValue&)> setter,
                           TweenValue end, float duration) {
    Tween h = Create(TweenProperty::Custom, nullptr, duration);
    TweenRecord& r = records_[h.index_];
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.to = end;
    return h;
}

Tween Tweens::Move(Transform& t, Vec3 end, float duration, bool snapping) {
    return Get().CreateMove(TweenProperty::Position, t, end, kAllAxes, duration, snapping);
}
Tween Tweens::MoveX(Transform& t, float end, float duration, bool snapping) {
    // The zeros are fillers: the mask lets Merge write x alone, so a MoveX and a MoveY can run on
    // one transform together.
    return Get().CreateMove(TweenProperty::Position, t, {end, 0, 0}, 0b001, duration, snapping);
}
Tween Tweens::MoveY(Transform& t, float end, float duration, bool snapping) {
    return Get().CreateMove(TweenProperty::Position, t, {0, end, 0}, 0b010, duration, snapping);
}
Tween Tweens::LocalMove(Transform& t, Vec3 end, float duration, bool snapping) {
    return Get().CreateMove(TweenProperty::LocalPosition, t, end, kAllAxes, duration, snapping);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float duration, bool snapping) {
    return Get().CreateMove(TweenProperty::LocalPosition, t, {end, 0, 0}, 0b001, duration, snapping);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float duration, bool snapping) {
    return Get().CreateMove(TweenProperty::LocalPosition, t, {0, end, 0}, 0b010, duration, snapping);
}
Tween Tweens::Scale(Transform& t, Vec3 end, float duration) {
    return Get().CreateMove(TweenProperty::LocalScale, t, end, kAllAxes, duration, false);
}
Tween Tweens::Scale(Transform& t, float end, float duration) { return Scale(t, Vec3{end, end, end}, duration); }
Tween Tweens::ScaleX(Transform& t, float end, float duration) {
    return Get().CreateMove(TweenProperty::LocalScale, t, {end, 0, 0}, 0b001, duration, false);
}
Tween Tweens::ScaleY(Transform& t, float end, float duration) {
    return Get().CreateMove(TweenProperty::LocalScale, t, {0, end, 0}, 0b010, duration, false);
}

Tween Tweens::Rotate(Transform& t, Vec3 endEuler, float duration) {
    Tween h = Get().Create(TweenProperty::Rotation, &t, duration);
    Get().records_[h.index_].to = FromQuat(Quat::Euler(endEuler));
    return h;
}

Tween Tweens::LocalRotate(Transform& t, Vec3 endEuler, float duration) {
    Tween h = Get().Create(TweenProperty::LocalRotation, &t, duration);
    Get().records_[h.index_].to = FromQuat(Quat::Euler(endEuler));
    return h;
}

Tween Tweens::Jump(Transform& t, Vec3 end, float height, int jumps, float duration, bool snapping) {
    Tween h = Get().CreateMove(TweenProperty::Jump, t, end, kAllAxes, duration, snapping);
    TweenRecord& r = Get().records_[h.index_];
    r.jumpPower = height;
    r.jumpCount = std::max(1, jumps);
    return h;
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Get().CreateCustom(
        [g = std::move(getter)] {
            return TweenValue{{g(), 0, 0, 0}};
        },
        [s = std::move(setter)](const TweenValue& v) { s(v.v[0]); }, TweenValue{{end, 0, 0, 0}}, duration);
}

Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return Get().CreateCustom([g = std::move(getter)] { return FromVec3(g()); },
                              [s = std::move(setter)](const TweenValue& v) { s(ToVec3(v)); }, FromVec3(end), duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Get().CreateCustom(
        [g = std::move(getter)] {
            Color c = g();
            return TweenValue{{c.r, c.g, c.b, c.a}};
        },
        [s = std::move(setter)](const TweenValue& v) {
            s(Color{v.v[0], v.v[1], v.v[2], v.v[3]});
        },
        TweenValue{{end.r, end.g, end.b, end.a}}, duration);
}

Sequence Tweens::NewSequence() {
    Tween h = Get().Create(TweenProperty::Sequence, nullptr, 0);
    Sequence s;
    s.index_ = h.index_;
    s.generation_ = h.generation_;
    // Linear keeps the timeline at an even pace, so each child's own ease shows unaltered.
    Get().records_[h.index_].ease = Ease::Linear;
    return s;
}

void Tweens::AddChild(TweenRecord& sequence, Tween child, float start) {
    TweenRecord* c = Find(child);
    if (c == nullptr) return;  // already ended: nothing to play
    if (c->nested || c->property == TweenProperty::Sequence || c == &sequence) {
        Log::Error("Tweens: a tween belongs to one sequence at most, and sequences do not nest");
        return;
    }
    c->nested = true;
    // The delay is folded into the start. A 1 s tween with a 0.5 s delay appended at 2 spans 2.5
    // to 3.5, while lastChildStart becomes 2, so a Join after it lines up with 2 and not 2.5.
    const float begin = std::max(0.0f, start) + c->delay;
    c->delay = 0;
    sequence.children.push_back({child.index_, begin, begin + c->duration, {}});
    sequence.lastChildStart = std::max(0.0f, start);
    sequence.duration = std::max(sequence.duration, begin + c->duration);
    sequence.childrenSorted = false;
}

TweenRecord* Tweens::Find(const Tween& handle) {
    if (handle.generation_ == 0 || handle.index_ >= records_.size()) return nullptr;
    TweenRecord& r = records_[handle.index_];
    if (!r.inUse || r.killed || r.generation != handle.generation_) return nullptr;
    return &r;
}

// ---- kills ------------------------------------------------------------------------------

bool Tweens::Targets(const TweenRecord& r, const void* target) const {
    // Targets are compared by address alone. A sequence also matches through its children, so
    // killing one child's target takes the whole timeline with it.
    if (r.target == target) return true;
    return std::any_of(r.children.begin(), r.children.end(),
                       [&](const SequenceChild& c) { return !c.callback && records_[c.record].target == target; });
}

int Tweens::KillMatching(const void* target) {
    int killed = 0;
    for (const auto* list : {&roots_, &added_}) {
        for (uint32_t i : *list) {
            TweenRecord& r = records_[i];
            // A nested tween is passed over because its sequence is the one that gets matched and
            // counted.
            if (r.killed || r.nested || !Targets(r, target)) continue;
            r.killed = true;
            ++killed;
        }
    }
    return killed;
}

int Tweens::Kill(const Transform& target) { return Get().KillMatching(&target); }

int Tweens::Kill(const Object& target) {
    // Two passes are needed because tweens store either the object's or the transform's address. A
    // record killed by the first is skipped by the second, so the sum counts none twice.
    int killed = Get().KillMatching(&target);
    // An object's transform tweens are its tweens too.
    if (const auto* obj = dynamic_cast<const SceneObject*>(&target)) killed += Get().KillMatching(&obj->transform());
    return killed;
}

void Tweens::KillAll() {
    Tweens& self = Get();
    for (const auto* list : {&self.roots_, &self.added_}) {
        for (uint32_t i : *list) self.records_[i].killed = true;
    }
}

int Tweens::ActiveCount() {
    Tweens& self = Get();
    int n = 0;
    for (const auto* list : {&self.roots_, &self.added_}) {
        for (uint32_t i : *list) {
            const TweenRecord& r = self.records_[i];
            if (!r.killed && !r.nested) ++n;
        }
    }
    return n;
}

// ---- advancing --------------------------------------------------------------------------

void Tweens::LateFrame() {
    advancing_ = true;
    size_t keep = 0;
    // Kept indices are moved down over dropped ones, which preserves creation order; keep never
    // exceeds i, so no unread entry is overwritten.
    for (size_t i = 0; i < roots_.size(); ++i) {
        const uint32_t index = roots_[i];
        TweenRecord& r = records_[index];
        // The record must not be released here: it now belongs to the sequence, whose Release
        // frees it.
        if (r.nested) continue;  // now played by its sequence
        const double dt = r.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (Advance(index, dt))
            roots_[keep++] = index;
        else
            Release(index);
    }
    roots_.resize(keep);
    advancing_ = false;
    roots_.insert(roots_.end(), added_.begin(), added_.end());
    added_.clear();
}

bool Tweens::TargetsAlive(const TweenRecord& r) const {
    if (r.watchesLife && r.life.expired()) return false;
    // One child with a dead target ends the whole sequence, unless that child was already killed.
    // Callback entries have no record to check.
    return std::none_of(r.children.begin(), r.children.end(), [&](const SequenceChild& c) {
        if (c.callback) return false;
        const TweenRecord& child = records_[c.record];
        return !child.killed && child.watchesLife && child.life.expired();
    });
}

bool Tweens::Advance(uint32_t index, double dt) {
    TweenRecord& r = records_[index];
    if (r.killed) return false;
    if (!TargetsAlive(r)) return false;  // the target died: end without a word
    if (r.delay > 0) {
        r.delay -= static_cast<float>(dt);
        if (r.delay > 0) return true;
        // The time left over once the delay runs out counts towards playing: a delay of 0.01 with
        // a dt of 0.016 leaves 0.006.
        dt = -r.delay;
        r.delay = 0;
    }
    const double duration = r.duration;
    r.elapsed += dt;
    for (;;) {
        // A duration of 0 is treated as the last loop whatever the count, since an endless tween
        // of no length would otherwise never leave this loop.
        const bool lastLoop = duration <= 0 || (r.loops >= 0 && r.loopIndex >= r.loops - 1);
        if (r.elapsed < duration - kTimeEpsilon) {
            const float u = static_cast<float>(r.elapsed);
            // A backward pass measures from the far end: 0.2 s into a 0.5 s pass seeks 0.3.
            Seek(index, Forward(r) ? u : r.duration - u);
            return !r.killed;
        }
        // One frame can cross several ends. With a 0.5 s pass, 1.2 s elapsed and loops to spare,
        // two ends are played in turn and the remaining 0.2 s goes into the third pass.
        Seek(index, Forward(r) ? r.duration : 0.0f);  // the end of this pass, exactly
        if (r.killed) return false;
        if (lastLoop) {
            r.killed = true;  // ended: handles go stale before the callback runs
            if (auto done = std::move(r.onComplete)) done();
            return false;
        }
        r.elapsed -= duration;
        ++r.loopIndex;
        r.passStart = true;
        // Restart jumps back to 0 for the next pass, while Yoyo keeps the position where the pass
        // ended and steps the children back from there.
        if (r.loopType == LoopType::Restart) r.sequencePosition = 0;
    }
}

void Tweens::Seek(uint32_t index, float x) {
    TweenRecord& r = records_[index];
    const float eased = EaseValue(r.ease, r.duration > 0 ? x / r.duration : 1.0f);
    if (r.property == TweenProperty::Sequence) {
        // The ease bends the whole timeline, so an ease that dips back makes the new position
        // lower than the old and plays children in reverse for that step.
        StepChildren(index, r.sequencePosition, eased * r.duration);
        if (r.killed) return;
    } else {
        // started is not reset between loops, so each pass replays from the first start value.
        if (!r.started) Capture(r);
        Apply(r, eased);
    }
    if (r.onUpdate) r.onUpdate();
}

// Plays the part of the timeline between positions a and b: every child whose span meets
// it is set to its value at b, in start order going forward and in reverse going back.
// The lower bound of a pass counts (items at 0 fire on the first step), the other one not,
// so each item completes exactly once per pass.
void Tweens::StepChildren(uint32_t index, float a, float b) {
    TweenRecord& seq = records_[index];
    if (!seq.childrenSorted) {
        // Stable, so items with the same start keep the order in which they were added; going
        // forward, the later one writes last and wins.
        std::stable_sort(seq.children.begin(), seq.children.end(),
                         [](const SequenceChild& x, const SequenceChild& y) { return x.start < y.start; });
        seq.childrenSorted = true;
    }
    const bool inclusive = seq.passStart;
    seq.passStart = false;
    seq.sequencePosition = b;
    const bool forward = b >= a;
    // The count is fixed here, so items a callback adds wait for a later step, after the list has
    // been sorted again.
    const size_t count = seq.children.size();
    for (size_t k = 0; k < count; ++k) {
        const SequenceChild& c = seq.children[forward ? k : count - 1 - k];
        // Stepping from 0.4 to 0.6, a child spanning 0.5 to 1 is touched and gets t = 0.2. A
        // callback at 0.4 is not, because the previous step fired it; only the first step of a
        // pass counts its lower bound.
        const bool touches = forward ? c.start <= b && (c.end > a || (inclusive && c.end >= a))
                                     : c.end >= b && (c.start < a || (inclusive && c.start <= a));
        if (!touches) continue;
        if (c.callback) {
            if (!forward) continue;
            std::function<void()> call = c.callback;  // the callback may add to this sequence
            call();
            if (seq.killed) return;
            continue;
        }
        TweenRecord& child = records_[c.record];
        if (child.killed) continue;
        const float span = c.end - c.start;
        // c must not be used after EvaluateChild, whose callbacks may add items and move the
        // vector's storage.
        const float t = span > 0 ? mathf::Clamp01((b - c.start) / span) : 1.0f;
        EvaluateChild(child, t);
        if (forward && t >= 1.0f && child.onComplete) {
            // Copied, not moved: a looping sequence completes this child again on its next forward
            // pass.
            std::function<void()> done = child.onComplete;
            done();
        }
        if (seq.killed) return;
    }
}

void Tweens::EvaluateChild(TweenRecord& child, float t) {
    if (!child.started) Capture(child);
    Apply(child, EaseValue(child.ease, t));
    if (child.onUpdate) child.onUpdate();
}

void Tweens::Capture(TweenRecord& r) {
    r.started = true;
    switch (r.property) {
        case TweenProperty::Position:
        case TweenProperty::Jump:
            r.from = FromVec3(r.transform->position());
            break;
        case TweenProperty::LocalPosition:
            r.from = FromVec3(r.transform->localPosition());
            break;
        case TweenProperty::LocalScale:
            r.from = FromVec3(r.transform->localScale());
            break;
        case TweenProperty::Rotation:
            r.from = FromQuat(r.transform->rotation());
            break;
        case TweenProperty::LocalRotation:
            r.from = FromQuat(r.transform->localRotation());
            break;
        case TweenProperty::Custom:
            r.from = r.getter();
            break;
        case TweenProperty::Sequence:
            break;
    }
}

void Tweens::Apply(TweenRecord& r, float e) {
    Transform* t = r.transform;
    switch (r.property) {
        case TweenProperty::Position:
            // A full move need not read the position, but a partial one must, to keep the other
            // axes as they are this frame.
            t->SetPosition(
                Merge(r.axes == kAllAxes ? Vec3{} : t->position(), ToVec3(Lerp(r.from, r.to, e)), r.axes, r.snapping));
            break;
        case TweenProperty::LocalPosition:
            t->SetLocalPosition(Merge(t->localPosition(), ToVec3(Lerp(r.from, r.to, e)), r.axes, r.snapping));
            break;
        case TweenProperty::LocalScale:
            t->SetLocalScale(Merge(t->localScale(), ToVec3(Lerp(r.from, r.to, e)), r.axes, false));
            break;
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation: {
            const Quat q = e == 1.0f ? ToQuat(r.to) : Quat::Slerp(ToQuat(r.from), ToQuat(r.to), e);
            if (r.property == TweenProperty::Rotation)
                t->SetRotation(q);
            else
                t->SetLocalRotation(q);
            break;
        }
        case TweenProperty::Jump: {
            Vec3 p = ToVec3(Lerp(r.from, r.to, e));
            // The hop is added on top of the straight line. With two jumps, e = 0.25 gives
            // Hop(0.5) = 1, the full jumpPower, and e = 1 gives Hop(2) = 0, a landing on the end.
            p.y += r.jumpPower * Hop(e * static_cast<float>(r.jumpCount));
            t->SetPosition(Snap(p, r.snapping));
            break;
        }
        case TweenProperty::Custom:
            r.setter(Lerp(r.from, r.to, e));
            break;
        case TweenProperty::Sequence:
            break;
    }
}

void Tweens::Release(uint32_t index) {
    TweenRecord& r = records_[index];
    for (const SequenceChild& c : r.children) {
        // Children are freed here and nowhere else, since LateFrame drops nested tweens without
        // releasing them. The recursion goes one level deep, as sequences do not nest.
        if (!c.callback) Release(c.record);
    }
    // clear keeps the capacity for the next sequence in this slot. The functions are reset so that
    // whatever they captured is let go now and not on reuse.
    r.children.clear();
    r.inUse = false;
    r.getter = nullptr;
    r.setter = nullptr;
    r.onComplete = nullptr;
    r.onUpdate = nullptr;
    r.life.reset();
    free_.push_back(index);
}

}  // namespace eng
