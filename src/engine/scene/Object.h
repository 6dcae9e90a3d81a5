#pragma once
// Base of scene objects and components: a life token that weak references (Ref<T>) watch,
// so code holding a reference can tell when its target has been destroyed.
#include <memory>

namespace eng {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    std::weak_ptr<char> lifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_;
};

// A weak reference to an engine object: get() is null once the target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : std::weak_ptr<char>{}) {}
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace eng
