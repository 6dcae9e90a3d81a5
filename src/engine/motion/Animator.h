#pragma once
// A state machine that plays sprite frames and transform offsets: bool, float and trigger
// parameters; named states with a length and a loop flag; transitions on parameters and at
// exit times. One layer. Advanced by the AnimatorSystem after routines each frame, in game
// time (or real time with useUnscaledTime), while the component is enabled and active.
// Enabling it starts over from the default state (the first added) with the parameters at
// their defaults, so a pooled object animates afresh each time it is taken; disabling it
// takes its transform offsets back off. See docs/engine.md.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/internal/AnimatorState.h"
#include "engine/scene/Component.h"

namespace eng {

class Animator : public Component {
public:
    float speed = 1;
    bool useUnscaledTime = false;

    // Building (scene or template code).
    void AddBool(std::string name, bool value = false);
    void AddFloat(std::string name, float value = 0);
    void AddTrigger(std::string name);
    AnimatorState& AddState(std::string name, float length, bool loop = true);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    // Receives the sprite resource path of each frame when it comes up.
    void SetFrameSink(std::function<void(const std::string& spritePath)> sink) { frameSink_ = std::move(sink); }

    // Parameters; an unknown name (or the wrong kind) logs a warning and changes nothing.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // The playing state (layer 0 is the only layer).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    std::string_view GetCurrentStateName() const;
    bool IsName(std::string_view state) const { return GetCurrentStateName() == state; }
    float normalizedTime() const { return time_; }
    // Jumps to the state from its start.
    void Play(std::string_view state);

    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Kind { Bool, Float, Trigger };
    struct Parameter {
        std::string name;
        Kind kind;
        float value;
        float initial;
    };
    Parameter* Find(std::string_view name, Kind kind, bool warn);
    const Parameter* Find(std::string_view name, Kind kind) const;
    int StateIndex(std::string_view name) const;
    bool Holds(const AnimatorTransition& t) const;
    void TakeTransitions();
    void Enter(int state);
    void ApplyPose();
    void ApplyOffsets(const AnimatorKey& offset);
    AnimatorKey OffsetAt(const AnimatorState& s, float phase) const;
    float Phase(const AnimatorState& s) const;

    std::vector<Parameter> parameters_;
    std::deque<AnimatorState> states_;  // a deque: references from AddState stay valid
    std::deque<AnimatorTransition> transitions_;
    std::function<void(const std::string&)> frameSink_;
    int current_ = -1;
    float time_ = 0;                         // normalized time in the current state
    int shownState_ = -1, shownFrame_ = -1;  // the last frame given to the sink
    AnimatorKey applied_{};                  // the offsets on the transform now
    bool registered_ = false;
    friend class AnimatorSystem;
};

}  // namespace eng
