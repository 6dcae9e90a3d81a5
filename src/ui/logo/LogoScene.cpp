/*
 * Builds the opening scene: services first, then camera, canvas and logo, and last the controller
 * and the fade. The services lead because Scene_Logo looks up SoundMgr and ScenesMgr through their
 * instances.
 */
#include "ui/logo/LogoScene.h"

#include "engine/Engine.h"
#include "kit/SceneKit.h"
#include "online/OnlineServices.h"
#include "services/LongLivedServices.h"
#include "ui/logo/Scene_Logo.h"

namespace {
constexpr unsigned kBackdropColour = 0xFFF6E5;
constexpr eng::Vec2 kLogoSize{980, 640};
}  // namespace

void BuildLogoScene() {
    CreateLongLivedServices();
    CreateOnlineServices();
    scenekit::CreateMainCamera(eng::Color::Hex(kBackdropColour));
    eng::Transform& canvas = scenekit::CreateCanvas();
    scenekit::CreateImage("Logo", canvas, "UI/Logo/Logo", {0, 80}, kLogoSize);
    eng::CreateObject("Scene_Logo")->AddComponent<Scene_Logo>();
    scenekit::CreateFade(canvas);
}
