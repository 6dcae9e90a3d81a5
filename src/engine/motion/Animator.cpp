/*
 * Steps a state machine over normalized time and writes its result to a frame sink and the
 * object's transform. Advance moves the time on, lets TakeTransitions change the state, then has
 * ApplyPose show the state that is current by then. Parameters set between calls are only read
 * while a transition is tested or the rate is computed. The offsets last written are kept in
 * applied_, so that they can be replaced or taken off without disturbing other movement.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/internal/AnimatorSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Normalized time is summed in float steps: this close to an exit time has reached it.
constexpr float kExitTolerance = 1e-5f;

const char* KindName(int kind) {
    static const char* names[] = {"bool", "float", "trigger"};
    return names[kind];
}

// The mixed key's time is left at 0, since only its offsets are used.
AnimatorKey Mix(const AnimatorKey& a, const AnimatorKey& b, float t) {
    return {0, Vec3::Lerp(a.position, b.position, t), mathf::Lerp(a.rotation, b.rotation, t),
            Vec3::Lerp(a.scale, b.scale, t)};
}

}  // namespace

// ---- building ---------------------------------------------------------------------------

void Animator::AddBool(std::string name, bool value) {
    // The value is stored twice: the current one, and the initial one that OnEnable restores. A
    // bool is kept as 1 or 0.
    parameters_.push_back({std::move(name), Kind::Bool, value ? 1.0f : 0.0f, value ? 1.0f : 0.0f});
}

void Animator::AddFloat(std::string name, float value) {
    parameters_.push_back({std::move(name), Kind::Float, value, value});
}

void Animator::AddTrigger(std::string name) { parameters_.push_back({std::move(name), Kind::Trigger, 0, 0}); }

AnimatorState& Animator::AddState(std::string name, float length, bool loop) {
    AnimatorState& s = states_.emplace_back();
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    // The first state added becomes current at once, so current_ is negative only while there are
    // no states.
    if (current_ < 0) Enter(0);
    return s;
}

AnimatorTransition& Animator::AddTransition(std::string from, std::string to) {
    AnimatorTransition& t = transitions_.emplace_back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

// ---- parameters -------------------------------------------------------------------------

Animator::Parameter* Animator::Find(std::string_view name, Kind kind, bool warn) {
    for (Parameter& p : parameters_) {
        // Name and kind must both match, so a float and a trigger may share a name without being
        // mixed up.
        if (p.name == name && p.kind == kind) return &p;
    }
    if (warn) {
        Log::Warning("Animator: no " + std::string(KindName(static_cast<int>(kind))) + " parameter '" +
                     std::string(name) + "' on '" + sceneObject().name() + "'");
    }
    return nullptr;
}

// The reading version stays silent: a condition on an unknown parameter is tested every frame and
// would flood the log. GetBool then yields false and GetFloat 0.
const Animator::Parameter* Animator::Find(std::string_view name, Kind kind) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name && p.kind == kind) return &p;
    }
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, Kind::Bool, true)) p->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name, Kind::Bool);
    return p != nullptr && p->value != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, Kind::Float, true)) p->value = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, Kind::Float);
    return p != nullptr ? p->value : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, Kind::Trigger, true)) p->value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, Kind::Trigger, true)) p->value = 0;
}

// ---- state ------------------------------------------------------------------------------

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    if (current_ < 0) return {};
    const AnimatorState& s = states_[current_];
    return {s.name, time_, s.length, s.loop};
}

std::string_view Animator::GetCurrentStateName() const {
    return current_ < 0 ? std::string_view{} : std::string_view(states_[current_].name);
}

int Animator::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Play(std::string_view state) {
    const int i = StateIndex(state);
    if (i < 0) {
        Log::Warning("Animator: no state '" + std::string(state) + "' on '" + sceneObject().name() + "'");
        return;
    }
    Enter(i);
}

// Time starts again at 0 even when the state is already the current one, and any time run past the
// old state's exit is dropped.
void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
}

// ---- advancing --------------------------------------------------------------------------

void Animator::Advance(float dt) {
    if (current_ < 0) return;
    const AnimatorState& s = states_[current_];
    float rate = speed * s.speed;
    // The parameter multiplies the rate, so one that is unknown or 0 freezes the state.
    if (!s.speedParameter.empty()) rate *= GetFloat(s.speedParameter);
    // Time counts in state lengths: 0.5 s at rate 1 in a state of length 2 adds 0.25. A state
    // without length would divide by zero, so it gains a whole pass on each step with a positive
    // dt.
    time_ += s.length > 0 ? dt * rate / s.length : (dt > 0 ? 1.0f : 0.0f);
    // Transitions come before the pose, so a newly entered state shows its first pose in this same
    // frame.
    TakeTransitions();
    ApplyPose();
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // time_ isn't wrapped for looping states, so an exit time of 1.5 means one and a half passes.
    // Once reached, it stays reached until the state is entered again, and the conditions may hold
    // later.
    if (t.hasExitTime && time_ + kExitTolerance < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = GetBool(c.parameter);
                break;
            case ConditionMode::IfNot:
                ok = !GetBool(c.parameter);
                break;
            case ConditionMode::Greater:
                ok = GetFloat(c.parameter) > c.threshold;
                break;
            case ConditionMode::Less:
                ok = GetFloat(c.parameter) < c.threshold;
                break;
            case ConditionMode::Trigger: {
                // GetBool looks only for the Bool kind, so a trigger is looked up here directly.
                const Parameter* p = Find(c.parameter, Kind::Trigger);
                ok = p != nullptr && p->value != 0;
                break;
            }
        }
        if (!ok) return false;
    }
    return t.hasExitTime || !t.conditions.empty();  // one with neither would fire every frame
}

// Any-state transitions first, then the current state's, in the order they were added; at
// most one per frame. Triggers that a taken transition tested are used up.
void Animator::TakeTransitions() {
    const std::string& currentName = states_[current_].name;
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : transitions_) {
            const bool anyState = t.from.empty();
            // Pass 0 takes only transitions with an empty from, pass 1 only those that start at
            // the current state.
            if (anyState != (pass == 0) || (!anyState && t.from != currentName)) continue;
            // An any-state transition to the playing state would restart it on every frame in
            // which its conditions held.
            if (anyState && t.to == currentName) continue;
            const int target = StateIndex(t.to);
            // A target name that matches no state makes the transition pass over silently, before
            // its triggers are touched.
            if (target < 0 || !Holds(t)) continue;
            for (const AnimatorCondition& c : t.conditions) {
                if (c.mode == ConditionMode::Trigger) ResetTrigger(c.parameter);
            }
            Enter(target);
            return;
        }
    }
}

float Animator::Phase(const AnimatorState& s) const {
    // A looping state keeps the fraction: 2.25 gives 0.25, and with floor a backward -0.25 gives
    // 0.75. Others hold their last pose from 1 on.
    return s.loop ? time_ - std::floor(time_) : mathf::Clamp01(time_);
}

// Keys are expected in rising time order. Before the first and after the last key, that key's
// offsets hold.
AnimatorKey Animator::OffsetAt(const AnimatorState& s, float phase) const {
    if (s.keys.empty()) return {};
    if (phase <= s.keys.front().time) return s.keys.front();
    for (size_t i = 1; i < s.keys.size(); ++i) {
        const AnimatorKey& a = s.keys[i - 1];
        const AnimatorKey& b = s.keys[i];
        // With keys at 0.2 and 0.6, phase 0.3 mixes a quarter of the way. Two keys at the same
        // time would divide by zero, so the later one is taken whole.
        if (phase <= b.time) return Mix(a, b, b.time > a.time ? (phase - a.time) / (b.time - a.time) : 1.0f);
    }
    return s.keys.back();
}

void Animator::ApplyPose() {
    const AnimatorState& s = states_[current_];
    const float phase = Phase(s);
    if (!s.frames.empty() && frameSink_) {
        const int n = static_cast<int>(s.frames.size());
        // Each of the n frames gets an equal share of the phase: with 4 frames, 0.5 shows frame 2.
        // Phase 1 would give index 4, so it is held at 3.
        const int frame = std::min(n - 1, static_cast<int>(phase * static_cast<float>(n)));
        // The sink is called only on a change; the state is compared too, since two states can
        // show the same index with different sprites.
        if (frame != shownFrame_ || current_ != shownState_) {
            shownFrame_ = frame;
            shownState_ = current_;
            frameSink_(s.frames[frame]);
        }
    }
    ApplyOffsets(OffsetAt(s, phase));
}

// Offsets go on as changes since the last frame, so they add to whatever moves the object.
void Animator::ApplyOffsets(const AnimatorKey& offset) {
    if (offset.position == applied_.position && offset.rotation == applied_.rotation && offset.scale == applied_.scale)
        return;
    Transform& t = transform();
    // With 2 applied and 3 wanted, the object moves by 1, and whatever else moved it is kept.
    t.SetLocalPosition(t.localPosition() + offset.position - applied_.position);
    t.SetLocalScale(t.localScale() + offset.scale - applied_.scale);
    if (offset.rotation != applied_.rotation) {
        t.SetLocalRotation(t.localRotation() * Quat::AngleAxis(offset.rotation - applied_.rotation, {0, 0, 1}));
    }
    applied_ = offset;
}

// ---- life -------------------------------------------------------------------------------

void Animator::OnEnable() {
    for (Parameter& p : parameters_) p.value = p.initial;
    if (!states_.empty()) Enter(0);
    // No frame matches -1, so the first pose after enabling reaches the sink again.
    shownState_ = shownFrame_ = -1;
    AnimatorSystem::Get().Add(this);
}

void Animator::OnDisable() {
    AnimatorSystem::Get().Remove(this);
    // Goes back to the default key that applied_ started from, so enabling again doesn't add the
    // offsets twice.
    ApplyOffsets({});
}

}  // namespace eng
