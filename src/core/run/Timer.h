#pragma once
// The stage countdown bar. Its slider's value is the time left in game seconds; when the
// count reaches the empty bar the registered timeout handlers run once, in registration order.
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Slider;
}

class Timer : public eng::Component {
public:
    using DelegateMethod = std::function<void()>;

    // The timeout event: handlers are registered and removed by their owner.
    class Event {
    public:
        void Add(const void* owner, DelegateMethod handler) { m_handlers.emplace_back(owner, std::move(handler)); }
        void Remove(const void* owner);
        void Invoke() const;
        bool empty() const { return m_handlers.empty(); }

    private:
        std::vector<std::pair<const void*, DelegateMethod>> m_handlers;
    };

    Event EventMethod;
    eng::Slider* m_sSlider = nullptr;
    bool m_bTimering = false;

    void InitTimer();
    void SetRivive();
    float TimeLeft() const;

protected:
    void Start() override;
    void Update() override;

private:
    void TakeSlider();
};
