#pragma once
// The full-screen fade of a scene: animates the alpha of the image that is the first child
// of its object ("Fade"). Runs on game time.
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

class FadeInOut : public eng::Component {
public:
    eng::Routine CoFadeIn(float fadeOutTime);
    eng::Routine CoFadeOut(float fadeOutTime);
    void FadeIn(float fadeOutTime) { StartRoutine(CoFadeIn(fadeOutTime)); }
    void FadeOut(float fadeOutTime) { StartRoutine(CoFadeOut(fadeOutTime)); }

private:
    eng::Image* FadeImage() const;
    eng::Routine Fade(float fadeOutTime, bool toOpaque);
};
