/*
 * Plays the logo sound, waits one second in a routine and then asks ScenesMgr for the scene named
 * in NextScene.
 */
#include "ui/logo/Scene_Logo.h"

#include "core/run/ScenesMgr.h"
#include "services/SoundMgr.h"

void Scene_Logo::Start() {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->EffectLogoPlay("Logo_Effect", 1.0f);
    NextScene = "Main";
    StartRoutine(MoveOn());
}

eng::Routine Scene_Logo::MoveOn() {
    co_await eng::WaitSeconds{kShowSeconds};
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->SceneChange(NextScene);
}
