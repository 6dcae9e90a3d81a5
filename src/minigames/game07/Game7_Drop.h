#pragma once
// The drop on the sleeper: swells and shrinks without end while it sleeps.
#include "engine/scene/Component.h"

class Game7_Drop : public eng::Component {
public:
    static constexpr float kFullScale = 1.0f;
    static constexpr float kSmallScale = 0.3f;
    static constexpr float kHalfBeatSeconds = 1.35f;

protected:
    void Start() override;
};
