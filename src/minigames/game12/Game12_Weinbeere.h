#pragma once
// On each star of the seesaw: its sprite fades in when it is placed.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Game12_Weinbeere : public eng::Component {
public:
    void FadeIn(float fadeOutTime);

private:
    eng::Routine CoFadeIn(float t);
    float Alpha() const;
    void SetAlpha(float alpha);
};
