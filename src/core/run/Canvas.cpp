/*
 * Reads the screen's size before changing it, since the new height is derived from its aspect.
 */
#include "core/run/Canvas.h"

#include "engine/render/Screen.h"

void Canvas::Awake() {
    const int w = eng::Screen::width();
    const int h = eng::Screen::height();
    eng::Screen::SetResolution(kReferenceWidth, ResolutionHeight(w, h), true);
    eng::Screen::SetTargetFrameRate(kTargetFrameRate);
    eng::Screen::SetNeverSleep(true);
}
