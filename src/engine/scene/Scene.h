#pragma once
// A loaded scene: its name and its root objects in hierarchy order. The engine also keeps
// one scene of its own for the objects marked to survive scene loads.
#include <string>
#include <vector>

namespace eng {

class Transform;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<Transform*>& roots() const { return roots_; }

private:
    friend class Engine;
    friend class Transform;
    std::string name_;
    std::vector<Transform*> roots_;
};

}  // namespace eng
