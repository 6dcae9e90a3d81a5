#pragma once
// Behaviour attached to a scene object. Hooks, all optional, in the order the engine calls
// them: Awake (on creation), OnEnable, Start (before the first Update), Update (every frame),
// FixedUpdate (every physics step), OnTriggerEnter2D / OnCollisionEnter2D (contacts that
// began), OnDisable, OnDestroy, OnApplicationPause(bool). See docs/engine.md.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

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
        Expose(std::move(name), std::function<void()>([self, method] { (self->*method)(); }));
    }
    void Expose(std::string name, std::function<void()> fn);
    bool HasMethod(std::string_view name) const { return MethodIndex(name) >= 0; }
    bool CallMethod(std::string_view name);  // false when not exposed
    void Invoke(std::string_view name, float delaySeconds);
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

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    int routineCount_ = 0;
    std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

// Calls the named method on every component of the object that exposes it; logs an error
// when none does.
void SendMessage(SceneObject& target, std::string_view method);

}  // namespace eng
