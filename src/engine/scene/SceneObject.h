/*
 * Owns its components and embeds its Transform, so callers get plain pointers that they must not
 * delete. Added components pass through Attach, which links, stores and registers them, and
 * lookups then search the list in the order of adding. The active state is split into the object's
 * own wish and the effective result under its ancestors.
 */
#pragma once
// An object of the scene graph: name, tag, active flag, a Transform, components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace eng {

class Scene;

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool destroyPending() const { return destroyPending_; }

    // On a live, active object Awake, and OnEnable if still enabled, have run before this returns,
    // so values set through the returned pointer come too late for them.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // The cast matches base classes too: asking for Graphic finds an Image. Components marked
    // destroyed stay in the list for a while and are skipped.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        }
        return out;
    }
    // Depth-first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // An inactive object cannot have active descendants, so the whole branch can be dropped
        // here.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->sceneObject().template GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Unlike the lookups above, this list can still hold components marked destroyed.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy(std::vector<SceneObject*>& changed);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    // True only if this object and all its ancestors have activeSelf_ set;
    // RefreshActiveInHierarchy maintains it.
    bool activeInHierarchy_ = true;
    bool born_ = false;  // creation steps have run
    bool destroyPending_ = false;
    bool dead_ = false;  // removed from the scene, deleted at the next compaction
    // A root object needs this set before its sibling list is used, since that list belongs to the
    // scene.
    Scene* scene_ = nullptr;
    // Declared before components_, so the components are destroyed first and the transform still
    // exists in their destructors.
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because it needs the complete SceneObject type.
template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace eng
