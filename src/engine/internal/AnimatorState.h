#pragma once
// The data of an Animator's state machine: states, their sprite frames and transform keys,
// and transitions with their conditions.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace eng {

// Offsets from the object's own pose at one normalized time of a state.
struct AnimatorKey {
    float time = 0;      // normalized, 0 to 1
    Vec3 position{};     // added to the local position
    float rotation = 0;  // degrees about the depth axis
    Vec3 scale{};        // added to the local scale
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one play at speed 1
    bool loop = true;
    float speed = 1;
    std::string speedParameter;       // a float parameter that multiplies the speed (may be < 0)
    std::vector<std::string> frames;  // sprite resource paths, spread evenly over one play
    std::vector<AnimatorKey> keys;    // sorted by time
};

enum class ConditionMode { If, IfNot, Greater, Less, Trigger };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// Taken when every condition holds and, with an exit time, once the state's normalized time
// has reached it. `from` empty: from any state (except into the state already playing).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;

    AnimatorTransition& If(std::string bool_) { return Add(std::move(bool_), ConditionMode::If, 0); }
    AnimatorTransition& IfNot(std::string bool_) { return Add(std::move(bool_), ConditionMode::IfNot, 0); }
    AnimatorTransition& Greater(std::string f, float v) { return Add(std::move(f), ConditionMode::Greater, v); }
    AnimatorTransition& Less(std::string f, float v) { return Add(std::move(f), ConditionMode::Less, v); }
    AnimatorTransition& OnTrigger(std::string t) { return Add(std::move(t), ConditionMode::Trigger, 0); }
    AnimatorTransition& ExitTime(float normalized = 1) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }

private:
    AnimatorTransition& Add(std::string p, ConditionMode m, float v) {
        conditions.push_back({std::move(p), m, v});
        return *this;
    }
};

// What GetCurrentAnimatorStateInfo reports: valid until the animator's states change.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;  // grows past 1 in a looping state: the integer part counts loops
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

}  // namespace eng
