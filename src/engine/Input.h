#pragma once
// Touches and mouse, rebuilt once per frame from queued platform or injected events. Screen
// positions are pixels with the origin at the bottom-left, y up. Each finger (and each mouse
// button) changes phase at most once per frame: a press and release queued in the same frame
// show as began in one frame and ended in the next, as on a real device. Where the platform
// has no touch screen the left mouse button also acts as touch 0.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Reading (static, the current engine's input).
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static bool touchSupported();
    static bool simulateMouseWithTouches();

    // Injection: the same path the platform backends use.
    static void InjectTouchDown(int fingerId, Vec2 pos);
    static void InjectTouchMove(int fingerId, Vec2 pos);
    static void InjectTouchUp(int fingerId, Vec2 pos);
    static void InjectTouchCancel(int fingerId);
    static void InjectMouseDown(int button, Vec2 pos);
    static void InjectMouseUp(int button, Vec2 pos);
    static void InjectMouseMove(Vec2 pos);
    static void SetTouchSupported(bool supported);

    // Engine side.
    void BeginFrame();
    void Clear();

    enum class EventKind : uint8_t { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseUp, MouseMove };
    struct Event {
        EventKind kind;
        int id;  // finger id or mouse button
        Vec2 pos;
    };
    void Push(const Event& e);

private:
    static Input& Current();
    bool Apply(const Event& e);  // false: that finger/button already changed phase this frame
    Touch* FindTouch(int fingerId);
    void TouchEvent(EventKind kind, int fingerId, Vec2 pos);

    static constexpr int kButtons = 3;
    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    std::vector<int> changedFingers_;
    bool buttonHeld_[kButtons] = {};
    bool buttonDown_[kButtons] = {};
    bool buttonUp_[kButtons] = {};
    bool buttonChanged_[kButtons] = {};
    Vec2 mouse_{};
    bool touchSupported_ = false;
};

}  // namespace eng
