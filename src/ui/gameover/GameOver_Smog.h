#pragma once
// One smoke puff over the pot: every 2 s it rises 150 units while it fades out, then starts
// again from its holder, fully visible.
#include "engine/scene/Component.h"

class UI_GameOver_FadeInOut;

class GameOver_Smog : public eng::Component {
public:
    UI_GameOver_FadeInOut* m_FadeInOut = nullptr;

    static constexpr float kCycleSeconds = 2.0f;
    static constexpr float kRise = 150.0f;

    eng::Routine SetSmog();

protected:
    void Start() override;
};
