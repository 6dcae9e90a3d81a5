#pragma once
// Behaviour attached to a scene object. Hooks, all optional, in the order the engine calls
// them: Awake (on creation), OnEnable, Start (before the first Update), Update (every frame),
// FixedUpdate (every physics step), OnTriggerEnter2D / OnCollisionEnter2D (contacts that
// began), OnDisable, OnDestroy, OnApplicationPause(bool). See docs/engine.md.
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace eng {

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // On an active object and not destroyed (enabled or not): what look-ups by type find.
    bool isLive() const;

    template <typename T>
    T* GetComponent() const;

    // Timed routines owned by this component.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Methods callable by name: delayed calls (Invoke) and messages (SendMessage).
    template <typename T>
    void Expose(std::string name, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        ExposeKeyed(std::move(name), KeyOf(method), [self, method] { (self->*method)(); });
    }
    void Expose(std::string name, std::function<void()> fn) { ExposeKeyed(std::move(name), {}, std::move(fn)); }
    bool HasMethod(std::string_view name) const { return MethodIndex(name) >= 0; }
    bool CallMethod(std::string_view name);  // false when not exposed
    void Invoke(std::string_view name, float delaySeconds);
    // The same delayed call named by the exposed method itself (Invoke(&Game9_Control::GameStart,
    // 2)), so that the compiler checks the name; one not exposed is an error line, as by name.
    template <typename T>
    void Invoke(void (T::*method)(), float delaySeconds) {
        InvokeAt(MethodIndexOfKey(KeyOf(method)), "a method not exposed", delaySeconds);
    }
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class Scheduler;
    friend class ContactDispatch;
    int MethodIndex(std::string_view name) const;
    int MethodIndexOfKey(const std::string& key) const;
    void ExposeKeyed(std::string name, std::string key, std::function<void()> fn);
    void InvokeAt(int method, std::string_view name, float delaySeconds);
    // The identity of a member function: its class and its pointer's bytes.
    template <typename T>
    static std::string KeyOf(void (T::*method)()) {
        std::string key(typeid(T).name());
        key.append(reinterpret_cast<const char*>(&method), sizeof method);
        return key;
    }

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    int routineCount_ = 0;
    std::vector<std::pair<std::string, std::function<void()>>> methods_;
    std::vector<std::string> methodKeys_;  // by the index of methods_; empty for a plain function
};

// Calls the named method on every component of the object that exposes it; logs an error
// when none does.
void SendMessage(SceneObject& target, std::string_view method);

}  // namespace eng
