#pragma once
// A list of handlers called in the order they were added (a button's onClick). Handlers
// bind their own arguments: onClick.AddListener([this] { SetFruitCount(3); }).
#include <functional>
#include <utility>
#include <vector>

namespace eng {

class UiEvent {
public:
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke() const {
        // A handler may add or remove handlers; those changes apply from the next call.
        const auto snapshot = listeners_;
        for (const auto& fn : snapshot) fn();
    }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
