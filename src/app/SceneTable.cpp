#include "app/SceneTable.h"

#include "engine/SceneManager.h"
#include "minigames/game00/Game0Scene.h"
#include "ui/logo/LogoScene.h"

void RegisterScenes(eng::SceneManager& scenes) {
    scenes.Register(kLogoSceneName, BuildLogoScene);
    scenes.Register("Game0", BuildGame0Scene);
}
