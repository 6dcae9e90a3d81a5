/*
 * Runs alpha fades on this object's image or text, as m_bImage_Text selects. FadeIn and FadeOut
 * start a routine that ends in the shared Fade loop, while SetColor restores the colour Awake
 * recorded. That flag therefore has to be right before Awake, or the default is read from the
 * wrong component.
 */
#include "ui/gameover/UI_GameOver_FadeInOut.h"

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_GameOver_FadeInOut::Awake() {
    if (eng::Graphic* graphic = Driven()) m_cDefault = graphic->color();
}

eng::Graphic* UI_GameOver_FadeInOut::Driven() const {
    if (m_bImage_Text) return GetComponent<eng::Image>();
    return GetComponent<eng::Text>();
}

void UI_GameOver_FadeInOut::FadeIn(float fadeOutTime) {
    StartRoutine(m_bImage_Text ? ImageFadeIn(fadeOutTime) : TextFadeIn(fadeOutTime));
}

void UI_GameOver_FadeInOut::FadeOut(float fadeOutTime) {
    StartRoutine(m_bImage_Text ? ImageFadeOut(fadeOutTime) : TextFadeOut(fadeOutTime));
}

void UI_GameOver_FadeInOut::SetColor() {
    if (eng::Graphic* graphic = Driven()) graphic->SetColor(m_cDefault);
}

eng::Routine UI_GameOver_FadeInOut::ImageFadeIn(float t) { return Fade(GetComponent<eng::Image>(), t, true); }
eng::Routine UI_GameOver_FadeInOut::ImageFadeOut(float t) { return Fade(GetComponent<eng::Image>(), t, false); }
eng::Routine UI_GameOver_FadeInOut::TextFadeIn(float t) { return Fade(GetComponent<eng::Text>(), t, true); }
eng::Routine UI_GameOver_FadeInOut::TextFadeOut(float t) { return Fade(GetComponent<eng::Text>(), t, false); }

// Starts from full or zero alpha, whatever the graphic has now; red, green and blue are read once
// and rewritten every frame.
eng::Routine UI_GameOver_FadeInOut::Fade(eng::Graphic* graphic, float t, bool in) {
    if (graphic == nullptr) co_return;
    const eng::Color c = graphic->color();
    const float end = in ? 1.0f : 0.0f;
    const float step = in ? 1.0f : -1.0f;
    float a = 1.0f - end;
    // The alpha written may pass its end by one frame's worth before the last frame settles it.
    while (a != end) {
        a += step * eng::Time::deltaTime() / t;
        graphic->SetColor({c.r, c.g, c.b, a});
        // Snapping to the exact end is what lets the != test finish. Fading out over 2 s, alpha
        // 0.05 and a 0.2 s frame write -0.05; a then becomes 0 and the last SetColor writes 0.
        if (in ? a >= end : a <= end) a = end;
        co_await eng::NextFrame{};
    }
    graphic->SetColor({c.r, c.g, c.b, end});
}
