#pragma once
// The display set-up every scene's canvas applies on creation: a 1080-wide resolution with
// the screen's aspect, full screen, 60 frames per second, and no sleeping while the game runs.
#include "engine/scene/Component.h"

class Canvas : public eng::Component {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kTargetFrameRate = 60;
    // How far down from the top edge the stage's top bar reaches, in canvas units: the timer
    // bar, the counter under it and the settings button. Nothing the player must see or reach
    // is placed in this strip.
    static constexpr float kTopBarDepth = 340;
    // Integer division, rounding down: 720 × 1280 asks for 1080 × 1920.
    static int ResolutionHeight(int screenWidth, int screenHeight) {
        return screenWidth > 0 ? screenHeight * kReferenceWidth / screenWidth : 0;
    }

protected:
    void Awake() override;
};
