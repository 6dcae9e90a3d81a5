/*
 * Queues touches for one finger and keeps the countdown that ready() tests; a press starts no
 * countdown, so the finger stays unready until it is released.
 */
#include "bot/BotInput.h"

#include "engine/Input.h"
#include "kit/SceneKit.h"

namespace bot {

void BotInput::BeginFrame() {
    if (wait_ > 0) --wait_;
}

void BotInput::Tap(eng::Vec2 screen) {
    eng::Input::InjectTouchDown(kFinger, screen);
    eng::Input::InjectTouchUp(kFinger, screen);
    // With a pause of 6 this is 7: ready() holds again at the seventh BeginFrame after the tap.
    wait_ = 1 + kPauseFrames;  // the release shows a frame after the press
}

void BotInput::TapUi(eng::SceneObject& uiObject) { Tap(scenekit::ScreenCenter(uiObject)); }

void BotInput::Press(eng::Vec2 screen) {
    eng::Input::InjectTouchDown(kFinger, screen);
    down_ = true;
    at_ = screen;
}

void BotInput::MoveTo(eng::Vec2 screen) {
    if (!down_) return;
    eng::Input::InjectTouchMove(kFinger, screen);
    at_ = screen;
}

void BotInput::Release() {
    if (!down_) return;
    eng::Input::InjectTouchUp(kFinger, at_);
    down_ = false;
    wait_ = 1 + kPauseFrames;
}

}  // namespace bot
