/*
 * Keeps a component's enabled flag in step with its OnEnable and OnDisable hooks, and lets its
 * methods be called by name. A name resolves to an index into methods_, and delayed calls hand the
 * current engine's scheduler that index together with the component. SendMessage goes through the
 * same name lookup on an object's components.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before Awake, after destruction, or on an object not yet born or not active, only the flag
    // changes and no hook runs.
    if (!awoken_ || destroyed_ || !object_->born_ || !object_->activeInHierarchy()) return;
    if (enabled)
        OnEnable();
    else
        OnDisable();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && object_->activeInHierarchy();
}

bool Component::isLive() const { return !destroyed_ && object_->activeInHierarchy(); }

void Component::StartRoutine(Routine routine) {
    if (destroyed_ || !object_->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the object '" + object_->name() + "' is inactive");
        return;
    }
    Engine::Current().scheduler().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Engine::Current().scheduler().StopAll(*this); }

// Exposing a name again replaces the function and key in place, so an index handed out earlier
// still means the same name. Both vectors grow together because an index found in one is used in
// the other.
void Component::ExposeKeyed(std::string name, std::string key, std::function<void()> fn) {
    int i = MethodIndex(name);
    if (i >= 0) {
        methods_[i].second = std::move(fn);
        methodKeys_[i] = std::move(key);
    } else {
        methods_.emplace_back(std::move(name), std::move(fn));
        methodKeys_.push_back(std::move(key));
    }
}

int Component::MethodIndexOfKey(const std::string& key) const {
    for (size_t i = 0; i < methodKeys_.size(); ++i) {
        if (methodKeys_[i] == key) return static_cast<int>(i);
    }
    return -1;
}

int Component::MethodIndex(std::string_view name) const {
    for (size_t i = 0; i < methods_.size(); ++i) {
        if (methods_[i].first == name) return static_cast<int>(i);
    }
    return -1;
}

bool Component::CallMethod(std::string_view name) {
    int i = MethodIndex(name);
    if (i < 0) return false;
    methods_[i].second();
    return true;
}

void Component::Invoke(std::string_view name, float delaySeconds) { InvokeAt(MethodIndex(name), name, delaySeconds); }

void Component::InvokeAt(int method, std::string_view name, float delaySeconds) {
    if (method < 0) {
        Log::Error("Trying to Invoke method: " + DemangledTypeName(typeid(*this)) + "." + std::string(name) +
                   " couldn't be called.");
        return;
    }
    Engine::Current().scheduler().Invoke(*this, method, delaySeconds);
}

void Component::CancelInvoke() { Engine::Current().scheduler().CancelInvoke(*this, -1); }

void Component::CancelInvoke(std::string_view name) {
    int i = MethodIndex(name);
    // An unknown name has to stop here: its -1 is the value the overload without a name passes.
    if (i >= 0) Engine::Current().scheduler().CancelInvoke(*this, i);
}

bool Component::IsInvoking(std::string_view name) const {
    int i = MethodIndex(name);
    return i >= 0 && Engine::Current().scheduler().IsInvoking(*this, i);
}

void SendMessage(SceneObject& target, std::string_view method) {
    bool received = false;
    // By index: a receiver may add components to the object.
    for (size_t i = 0; i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        // Disabled components receive messages too. The check is made anew for each one, so a
        // receiver that deactivates the object ends delivery to the rest.
        if (c->isLive() && c->CallMethod(method)) received = true;
    }
    if (!received) Log::Error("SendMessage " + std::string(method) + " has no receiver!");
}

}  // namespace eng
