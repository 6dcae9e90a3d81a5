#include "app/SceneTable.h"

#include "engine/SceneManager.h"
#include "minigames/game00/Game0Scene.h"
#include "minigames/game01/Game1Scene.h"
#include "ui/logo/LogoScene.h"
#include "ui/menu/MainScene.h"
#include "ui/settings/StageSettings.h"

void RegisterScenes(eng::SceneManager& scenes) {
    scenes.Register(kLogoSceneName, BuildLogoScene);
    scenes.Register(kMainSceneName, BuildMainScene);
    scenes.Register("Game0", WithStageSettings(BuildGame0Scene));
    scenes.Register("Game1", WithStageSettings(BuildGame1Scene));
}
