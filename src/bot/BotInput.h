#pragma once
// The autoplayer's finger: taps, presses, moves and releases at screen points, through the
// same input path as the platform (never by calling handlers). A tap is a press and a release
// queued together (the input layer shows them on two frames); the next action waits until
// the finger is up and a short pause has passed, as a player's finger would.
#include "engine/Math.h"

namespace eng {
class SceneObject;
}

namespace bot {

class BotInput {
public:
    static constexpr int kFinger = 0;
    // Frames between the end of one action and the next (a tenth of a second at 60 fps).
    static constexpr int kPauseFrames = 6;

    // Called once per frame by the autoplayer before anything acts.
    void BeginFrame();
    bool ready() const { return !down_ && wait_ == 0; }

    void Tap(eng::Vec2 screen);
    // Taps the centre of a UI object.
    void TapUi(eng::SceneObject& uiObject);
    void Press(eng::Vec2 screen);
    void MoveTo(eng::Vec2 screen);
    void Release();
    bool down() const { return down_; }

private:
    bool down_ = false;
    eng::Vec2 at_{};
    int wait_ = 0;
};

}  // namespace bot
