#pragma once
// Fades one image or one text of the game-over scene in or out by its alpha, and can put its
// colour back to what it was when the scene loaded (the lost heart, the smoke puffs).
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Graphic;
}

class UI_GameOver_FadeInOut : public eng::Component {
public:
    bool m_bImage_Text = true;  // true: the image of this object; false: its text
    eng::Color m_cDefault = eng::Color::White();

    void FadeIn(float fadeOutTime);
    void FadeOut(float fadeOutTime);
    void SetColor();

    eng::Routine ImageFadeIn(float fadeOutTime);
    eng::Routine ImageFadeOut(float fadeOutTime);
    eng::Routine TextFadeIn(float fadeOutTime);
    eng::Routine TextFadeOut(float fadeOutTime);

protected:
    void Awake() override;

private:
    eng::Graphic* Driven() const;
    // Both directions and both kinds: alpha from `from` towards its opposite end in t
    // seconds of game time, then a last frame at exactly that end.
    static eng::Routine Fade(eng::Graphic* graphic, float t, bool in);
};
