#include "minigames/game12/Game12_Weinbeere.h"

#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

void Game12_Weinbeere::FadeIn(float fadeOutTime) {
    SetAlpha(0);
    StartRoutine(CoFadeIn(fadeOutTime));
}

eng::Routine Game12_Weinbeere::CoFadeIn(float t) {
    auto* renderer = GetComponent<eng::SpriteRenderer>();
    if (renderer == nullptr) co_return;
    for (;;) {
        co_await eng::NextFrame{};
        const float alpha = renderer->color().a + eng::Time::deltaTime() / t;
        if (alpha >= 1) break;
        SetAlpha(alpha);
    }
    SetAlpha(1);
}

void Game12_Weinbeere::SetAlpha(float alpha) {
    auto* renderer = GetComponent<eng::SpriteRenderer>();
    if (renderer == nullptr) return;
    eng::Color c = renderer->color();
    c.a = alpha;
    renderer->SetColor(c);
}
