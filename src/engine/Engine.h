#pragma once
// The engine instance: owns every scene object, the scheduler, input, the scene table,
// resources and the systems (physics, tweens, animation, audio, rendering), and runs the
// frame loop. One engine exists at a time; the free functions below act on it.
//
// One frame:
//   1. input (systems' BeginFrame polls the platform; the touch list is rebuilt)
//   2. physics: per fixed step of accumulated game time, FixedUpdate, then systems' FixedStep
//   3. Start of components that have not started, then Update of every enabled component
//   4. routines and delayed calls that are due, then systems' LateFrame (tweens, paths, …)
//   5. deferred destroys; activation of a ready, allowed scene load
//   6. systems' Render (not in headless runs)
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/internal/Scheduler.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace eng {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void LateFrame() {}
    virtual void Render() {}
    virtual void SceneLoaded() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Current();
    static bool Exists();

    void Frame(float unscaledDelta);
    void RunFrames(int frames, float delta = kHeadlessDelta);
    void RunSeconds(float seconds, float delta = kHeadlessDelta);  // game-time seconds at scale 1
    bool inFrame() const { return inFrame_; }
    bool headless() const { return headless_; }
    void SetHeadless(bool headless) { headless_ = headless; }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void SetApplicationPaused(bool paused);

    static constexpr float kHeadlessDelta = 1.0f / 60.0f;

    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }

    template <typename T, typename... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back({typeid(T), std::move(s)});
        return raw;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (s.type == typeid(T)) return static_cast<T*>(s.system.get());
        }
        return nullptr;
    }
    // The system, added (default-constructed) if the engine has none yet.
    template <typename T>
    T& GetOrAddSystem() {
        if (T* s = GetSystem<T>()) return *s;
        return *AddSystem<T>();
    }

    // Object model (see the free functions below for the usual spelling).
    SceneObject* CreateObject(std::string name, Transform* parent);
    SceneObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent);
    void Destroy(SceneObject* obj);
    void DontDestroyOnLoad(SceneObject* obj);
    SceneObject* Find(std::string_view name) const;
    const std::vector<Component*>& liveComponents() const { return components_; }
    // Objects of loaded scenes in hierarchy order (roots of the active scene, then survivors).
    void VisitHierarchy(const std::function<void(SceneObject&)>& visit) const;

    // Creation steps of objects built inside a build scope run when the outermost scope ends.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
    };

private:
    friend class SceneObject;
    friend class Transform;
    friend class Component;
    friend class SceneManager;
    void Adopt(SceneObject* obj, Scene* scene);
    void Birth(SceneObject* obj);
    void Activate(std::vector<SceneObject*>& changed);
    void Deactivate(std::vector<SceneObject*>& changed);
    void RegisterComponent(Component* c);
    void RunStarts();
    void RunUpdates();
    void RunFixedSteps();
    void ProcessDestroys();
    void DestroyNow(SceneObject* obj);
    void Compact();
    void ActivatePendingLoad();
    void LoadNow(const std::string& name);
    void EndBuildScope();
    // By index: a system may be added lazily while another one runs (a tween callback that
    // creates the first collider adds the physics world).
    template <typename Fn>
    void ForEachSystem(Fn&& fn) {
        for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].system);
    }

    Scheduler scheduler_;
    Input input_;
    SceneManager scenes_;
    Resources resources_;
    std::unique_ptr<Scene> activeOwned_;
    Scene* active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    std::vector<SceneObject*> unborn_;
    std::vector<SceneObject*> destroyQueue_;
    std::string pendingImmediateLoad_;
    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    std::vector<SystemSlot> systems_;
    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool headless_ = true;
    bool quitRequested_ = false;
    bool needsCompact_ = false;
    double fixedAccumulator_ = 0;
};

// The usual spelling of the object model.
SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
SceneObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);
SceneObject* Instantiate(const ObjectTemplate& tmpl, Vec3 position, const Quat& rotation, Transform* parent = nullptr);
void Destroy(SceneObject* obj);
void DontDestroyOnLoad(SceneObject* obj);
SceneObject* Find(std::string_view name);

template <typename T>
T* FindObjectOfType() {
    for (Component* c : Engine::Current().liveComponents()) {
        if (auto* t = dynamic_cast<T*>(c); t && c->isLive()) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Component* c : Engine::Current().liveComponents()) {
        if (auto* t = dynamic_cast<T*>(c); t && c->isLive()) out.push_back(t);
    }
    return out;
}

}  // namespace eng
