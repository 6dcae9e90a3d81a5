#include "services/BG_MeshRenderer_Scroller.h"

#include <cmath>

#include "core/save/PlayerSettings.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

// Into [0, 1): one whole repeat of the texture changes nothing on screen.
float WithinOneRepeat(float offset) {
    const float wrapped = offset - std::floor(offset);
    return wrapped < 1.0f ? wrapped : 0.0f;
}

}  // namespace

void BG_MeshRenderer_Scroller::Start() {
    mRender = GetComponent<eng::MeshRenderer>();
    if (mRender == nullptr) {
        eng::Log::Error("BG_MeshRenderer_Scroller on " + sceneObject().name() + " has no mesh renderer");
        SetEnabled(false);
        return;
    }
    mRender->SetSortingLayerName(kSortingLayer);
    mRender->SetSortingOrder(kSortingOrder);
}

// The texture only decorates; with reduced motion it stands still.
void BG_MeshRenderer_Scroller::Update() {
    if (PlayerSettings::ReducedMotion()) return;
    fOffset = WithinOneRepeat(fOffset + eng::Time::deltaTime() * fSpeed);
    mRender->SetMainTextureOffset({fOffset, 0});
}
