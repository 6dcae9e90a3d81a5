/*
 * Fills the scene manager's table, pairing scene names with the functions that build them. The
 * logo, game-over and menu scenes are registered with their bare builders, while the mini-games
 * and the toy go through WithStageSettings. Session::Prepare calls this before it tests the chosen
 * mini-game with Has, so an index without an entry here is refused at start-up.
 */
#include "app/SceneTable.h"

#include <string_view>

#include "engine/SceneManager.h"
#include "minigames/game00/Game0Scene.h"
#include "minigames/game01/Game1Scene.h"
#include "minigames/game02/Game2Scene.h"
#include "minigames/game03/Game3Scene.h"
#include "minigames/game04/Game4Scene.h"
#include "minigames/game05/Game5Scene.h"
#include "minigames/game06/Game6Scene.h"
#include "minigames/game07/Game7Scene.h"
#include "minigames/game08/Game8Scene.h"
#include "minigames/game09/Game9Scene.h"
#include "minigames/game10/Game10Scene.h"
#include "minigames/game11/Game11Scene.h"
#include "minigames/game12/Game12Scene.h"
#include "minigames/game13/Game13Scene.h"
#include "minigames/game13/Game13ToyScene.h"
#include "minigames/game14/Game14Scene.h"
#include "ui/gameover/GameOverScene.h"
#include "ui/logo/LogoScene.h"
#include "ui/menu/MainScene.h"
#include "ui/practice/PracticeText.h"
#include "ui/settings/StageSettings.h"

// The practice grid offers the toy by this name.
static_assert(std::string_view(kGame13ToySceneName) == practicetext::kToySceneName);

// The names are lookup keys. Each "GameN" literal has to equal what ScenesMgr::MiniGameSceneName
// gives for that index: if the two differed for 7, choosing mini-game 7 would end in the "no
// mini-game" error although its builder is linked in.
void RegisterScenes(eng::SceneManager& scenes) {
    scenes.Register(kLogoSceneName, BuildLogoScene);
    scenes.Register(kGameOverSceneName, BuildGameOverScene);
    scenes.Register(kMainSceneName, BuildMainScene);
    // The wrapper takes the builder, and its result is registered in the builder's place. A new
    // mini-game needs the same wrapping to be treated like the others.
    scenes.Register("Game0", WithStageSettings(BuildGame0Scene));
    scenes.Register("Game1", WithStageSettings(BuildGame1Scene));
    scenes.Register("Game2", WithStageSettings(BuildGame2Scene));
    scenes.Register("Game3", WithStageSettings(BuildGame3Scene));
    scenes.Register("Game4", WithStageSettings(BuildGame4Scene));
    scenes.Register("Game5", WithStageSettings(BuildGame5Scene));
    scenes.Register("Game6", WithStageSettings(BuildGame6Scene));
    scenes.Register("Game7", WithStageSettings(BuildGame7Scene));
    scenes.Register("Game8", WithStageSettings(BuildGame8Scene));
    scenes.Register("Game9", WithStageSettings(BuildGame9Scene));
    scenes.Register("Game10", WithStageSettings(BuildGame10Scene));
    scenes.Register("Game11", WithStageSettings(BuildGame11Scene));
    scenes.Register("Game12", WithStageSettings(BuildGame12Scene));
    scenes.Register("Game13", WithStageSettings(BuildGame13Scene));
    // A toy outside the rotation and the store, for a menu that offers it to play with.
    scenes.Register(kGame13ToySceneName, WithStageSettings(BuildGame13ToyScene));
    scenes.Register("Game14", WithStageSettings(BuildGame14Scene));
}
