#pragma once
// The hole that opens under a falling character: it widens, stays open a second, and closes.
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Game14_Hole : public eng::Component {
public:
    static constexpr float kOpenScale = 1.5f;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kStayOpenSeconds = 1.0f;
    static constexpr float kCloseSeconds = 0.5f;

    void SetInit(eng::Vec3 pPos);

private:
    eng::Routine Scale(float fTime);
};
