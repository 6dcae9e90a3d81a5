/*
 * Takes game time off the slider's value while m_bTimering is set, and calls the handlers on the
 * first update that finds it at 0 or below. Start only fills the bar; SetRivive also sets the
 * flag.
 */
#include "core/run/Timer.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"

void Timer::Event::Remove(const void* owner) {
    std::erase_if(m_handlers, [owner](const auto& h) { return h.first == owner; });
}

void Timer::Event::Invoke() const {
    // A handler may unregister others (its scene ends): call a snapshot.
    auto snapshot = m_handlers;
    for (const auto& h : snapshot) h.second();
}

void Timer::TakeSlider() {
    if (m_sSlider == nullptr) m_sSlider = GetComponent<eng::Slider>();
}

void Timer::Start() {
    TakeSlider();
    InitTimer();
}

void Timer::InitTimer() {
    TakeSlider();
    if (m_sSlider != nullptr) m_sSlider->SetValue(m_sSlider->maxValue());
}

void Timer::SetRivive() {
    InitTimer();
    m_bTimering = true;
}

float Timer::TimeLeft() const { return m_sSlider != nullptr ? m_sSlider->value() : 0.0f; }

void Timer::Update() {
    if (!m_bTimering || m_sSlider == nullptr) return;
    if (m_sSlider->value() <= 0) {
        // Cleared before the handlers run, so that one calling SetRivive keeps the count going.
        m_bTimering = false;
        EventMethod.Invoke();
    }
    m_sSlider->SetValue(m_sSlider->value() - eng::Time::deltaTime());
}
