/*
 * Moves the fade image's alpha frame by frame, up to cover the scene or down to reveal it. A
 * finished reveal switches the image's object off and calls ScenesMgr::Revealed, which lets
 * GameOver accept outcomes again; ScenesMgr::SceneFadeOut switches the object back on.
 */
#include "core/run/FadeInOut.h"

#include "core/run/ScenesMgr.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

eng::Image* FadeInOut::FadeImage() const {
    eng::Transform& self = transform();
    return self.childCount() > 0 ? self.GetChild(0)->sceneObject().GetComponent<eng::Image>() : nullptr;
}

eng::Routine FadeInOut::CoFadeIn(float fadeOutTime) { return Fade(fadeOutTime, true); }

eng::Routine FadeInOut::CoFadeOut(float fadeOutTime) { return Fade(fadeOutTime, false); }

eng::Routine FadeInOut::Fade(float fadeOutTime, bool toOpaque) {
    eng::Image* image = FadeImage();
    if (image == nullptr) co_return;
    eng::Color color = image->color();
    float a = toOpaque ? 0.0f : 1.0f;
    // A time of 0 gives a huge step, so the fade ends on the first frame in which time moves.
    const float step = fadeOutTime > 0 ? 1.0f / fadeOutTime : 1e9f;
    for (;;) {
        a += (toOpaque ? 1.0f : -1.0f) * eng::Time::deltaTime() * step;
        const bool reached = toOpaque ? a >= 1.0f : a <= 0.0f;
        if (reached) a = toOpaque ? 1.0f : 0.0f;
        color.a = a;
        image->SetColor(color);
        co_await eng::NextFrame{};
        if (reached) break;
    }
    color.a = a;
    image->SetColor(color);
    if (!toOpaque) {
        image->sceneObject().SetActive(false);
        if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->Revealed();
    }
}
