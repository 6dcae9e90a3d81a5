/*
 * Turns queued touch and mouse events into the per-frame state that the static getters read. Push
 * only stores an event; nothing visible changes until BeginFrame resets the one-frame state and
 * feeds the queue to Apply in order. Apply either consumes an event or refuses it, and a refused
 * event stays at the front for the next frame. Touch events, and left-button mouse events where
 * there is no touch screen, end up in TouchEvent, which edits the touch list.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

Input& Input::Current() { return Engine::Current().input(); }

int Input::touchCount() { return static_cast<int>(Current().touches_.size()); }
Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so
    // compare the index with touchCount first.
    const auto& t = Current().touches_;
    return (index >= 0 && index < static_cast<int>(t.size())) ? t[index] : Touch{};
}
const std::vector<Touch>& Input::touches() { return Current().touches_; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && Current().buttonDown_[b]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && Current().buttonHeld_[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && Current().buttonUp_[b]; }
Vec2 Input::mousePosition() { return Current().mouse_; }
bool Input::touchSupported() { return Current().touchSupported_; }
bool Input::simulateMouseWithTouches() { return !Current().touchSupported_; }
void Input::SetTouchSupported(bool supported) { Current().touchSupported_ = supported; }

void Input::InjectTouchDown(int id, Vec2 p) { Current().Push({EventKind::TouchDown, id, p}); }
void Input::InjectTouchMove(int id, Vec2 p) { Current().Push({EventKind::TouchMove, id, p}); }
void Input::InjectTouchUp(int id, Vec2 p) { Current().Push({EventKind::TouchUp, id, p}); }
void Input::InjectTouchCancel(int id) { Current().Push({EventKind::TouchCancel, id, {}}); }
void Input::InjectMouseDown(int b, Vec2 p) { Current().Push({EventKind::MouseDown, b, p}); }
void Input::InjectMouseUp(int b, Vec2 p) { Current().Push({EventKind::MouseUp, b, p}); }
void Input::InjectMouseMove(Vec2 p) { Current().Push({EventKind::MouseMove, 0, p}); }

void Input::Push(const Event& e) { queue_.push_back(e); }

// Drops held touches and buttons without reporting Ended or button-up. The pointer position stays,
// and the changed-this-frame records are left for BeginFrame to reset.
void Input::Clear() {
    queue_.clear();
    touches_.clear();
    std::fill(std::begin(buttonHeld_), std::end(buttonHeld_), false);
    std::fill(std::begin(buttonDown_), std::end(buttonDown_), false);
    std::fill(std::begin(buttonUp_), std::end(buttonUp_), false);
}

// The pointer goes into touches_, so it is valid only until that vector is next changed in size.
Touch* Input::FindTouch(int fingerId) {
    for (auto& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void Input::BeginFrame() {
    // Finished touches stay listed for one frame so that readers see the end. They must go before
    // the loop below, which would turn them back into Stationary ones.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::fill(std::begin(buttonDown_), std::end(buttonDown_), false);
    std::fill(std::begin(buttonUp_), std::end(buttonUp_), false);
    std::fill(std::begin(buttonChanged_), std::end(buttonChanged_), false);
    // Must be emptied before the queue is drained, or a waiting event would be refused again.
    // Example: down and up of finger 1 arrive together. The down is applied and records finger 1,
    // so the up is refused; next frame the record is gone and the up gives Ended. Events behind a
    // refused one wait too, which keeps the order.
    changedFingers_.clear();
    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
}

void Input::TouchEvent(EventKind kind, int fingerId, Vec2 pos) {
    Touch* t = FindTouch(fingerId);
    switch (kind) {
        case EventKind::TouchDown:
            // A second down for a finger already in the list changes nothing.
            if (t == nullptr) {
                touches_.push_back({fingerId, pos, {}, TouchPhase::Began});
            }
            break;
        case EventKind::TouchMove:
            if (t != nullptr && t->position != pos) {
                // Several moves in one frame add up: x going from 10 to 14 to 20 leaves a delta of
                // 10.
                t->deltaPosition += pos - t->position;
                t->position = pos;
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            break;
        case EventKind::TouchUp:
        case EventKind::TouchCancel:
            if (t != nullptr) {
                // A cancel carries no real position, so the touch keeps its last one.
                if (kind == EventKind::TouchUp) {
                    t->deltaPosition += pos - t->position;
                    t->position = pos;
                }
                t->phase = kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            break;
        default:
            break;
    }
}

bool Input::Apply(const Event& e) {
    const bool isTouch = e.kind == EventKind::TouchDown || e.kind == EventKind::TouchMove ||
                         e.kind == EventKind::TouchUp || e.kind == EventKind::TouchCancel;
    // Only button 0 acts as a finger. InjectMouseMove queues id 0, so its moves pass the same
    // test.
    const bool mouseAsTouch =
        !touchSupported_ && e.id == 0 &&
        (e.kind == EventKind::MouseDown || e.kind == EventKind::MouseUp || e.kind == EventKind::MouseMove);
    // Moves are not recorded as changes, so any number of them can merge into one frame.
    const bool phaseChange = e.kind != EventKind::TouchMove && e.kind != EventKind::MouseMove;
    const int finger = isTouch ? e.id : 0;
    const bool fingerChanged =
        std::find(changedFingers_.begin(), changedFingers_.end(), finger) != changedFingers_.end();

    // A finger that began this frame keeps its first position until the next frame; a
    // finger that already changed phase waits for the next frame for its next change.
    if ((isTouch || mouseAsTouch) && fingerChanged) return false;
    if (!isTouch && e.kind != EventKind::MouseMove) {
        // An unknown button is consumed, not refused: refusing it would leave it at the front and
        // block the queue in every later frame.
        if (e.id < 0 || e.id >= kButtons) return true;
        if (buttonChanged_[e.id]) return false;
    }

    // Touches move the pointer but leave the mouse button state alone.
    if (isTouch) {
        if (e.kind != EventKind::TouchCancel) mouse_ = e.pos;  // the pointer follows the touch
        TouchEvent(e.kind, e.id, e.pos);
        if (phaseChange) changedFingers_.push_back(finger);
        return true;
    }
    mouse_ = e.pos;
    if (e.kind == EventKind::MouseDown) {
        buttonHeld_[e.id] = buttonDown_[e.id] = buttonChanged_[e.id] = true;
    } else if (e.kind == EventKind::MouseUp) {
        buttonHeld_[e.id] = false;
        buttonUp_[e.id] = buttonChanged_[e.id] = true;
    }
    if (mouseAsTouch) {
        static constexpr EventKind kAsTouch[] = {EventKind::TouchDown, EventKind::TouchUp, EventKind::TouchMove};
        EventKind k = e.kind == EventKind::MouseDown ? kAsTouch[0]
                      : e.kind == EventKind::MouseUp ? kAsTouch[1]
                                                     : kAsTouch[2];
        // Only a held mouse drags touch 0; hovering moves the pointer alone.
        if (k != EventKind::TouchMove || buttonHeld_[0]) TouchEvent(k, 0, e.pos);
        if (phaseChange) changedFingers_.push_back(0);
    }
    return true;
}

}  // namespace eng
