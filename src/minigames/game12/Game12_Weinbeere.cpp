/*
 * Fades a star's sprite from clear to opaque over the given seconds, keeping its progress in the
 * sprite's own alpha.
 */
#include "minigames/game12/Game12_Weinbeere.h"

#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

void Game12_Weinbeere::FadeIn(float fadeOutTime) {
    SetAlpha(0);
    StartRoutine(CoFadeIn(fadeOutTime));
}

eng::Routine Game12_Weinbeere::CoFadeIn(float t) {
    for (float alpha = Alpha(); alpha < 1; alpha = Alpha() + eng::Time::deltaTime() / t) {
        SetAlpha(alpha);
        co_await eng::NextFrame{};
    }
    // The loop exits before writing a value of 1 or more.
    SetAlpha(1);
}

float Game12_Weinbeere::Alpha() const {
    const auto* renderer = GetComponent<eng::SpriteRenderer>();
    // With no renderer this reads 1, so CoFadeIn's loop ends before its first wait.
    return renderer != nullptr ? renderer->color().a : 1;
}

void Game12_Weinbeere::SetAlpha(float alpha) {
    auto* renderer = GetComponent<eng::SpriteRenderer>();
    if (renderer == nullptr) return;
    eng::Color c = renderer->color();
    c.a = alpha;
    renderer->SetColor(c);
}
