/*
 * Gives the scene manager a builder for each scene name, so that scenes can later be loaded by
 * name. The mini-games come from walking kMiniGames and pairing each row with a builder; they and
 * the toy are wrapped in WithStageSettings, while the logo, game-over and main scenes are
 * registered bare. It has to run before the first load, and before Session checks which mini-games
 * exist.
 */
#include "app/SceneTable.h"

#include <string>
#include <string_view>

#include "core/MiniGameTable.h"
#include "engine/scene/SceneManager.h"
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

namespace {
// The scene builders, in the order of kMiniGames.
constexpr auto kBuilders =
    MiniGameColumn(BuildGame0Scene, BuildGame1Scene, BuildGame2Scene, BuildGame3Scene, BuildGame4Scene, BuildGame5Scene,
                   BuildGame6Scene, BuildGame7Scene, BuildGame8Scene, BuildGame9Scene, BuildGame10Scene,
                   BuildGame11Scene, BuildGame12Scene, BuildGame13Scene, BuildGame14Scene);
}  // namespace

void RegisterScenes(eng::SceneManager& scenes) {
    scenes.Register(kLogoSceneName, BuildLogoScene);
    scenes.Register(kGameOverSceneName, BuildGameOverScene);
    scenes.Register(kMainSceneName, BuildMainScene);
    for (const MiniGameRow& row : kMiniGames) {
        // The row's own index picks the builder, not its place in the loop: index 3 takes the
        // fourth entry, BuildGame3Scene. A builder put in the wrong place would still compile and
        // open under another game's name.
        scenes.Register(std::string(row.scene), WithStageSettings(kBuilders[static_cast<size_t>(row.index)]));
    }
    // A toy outside the rotation and the store, for a menu that offers it to play with.
    scenes.Register(kGame13ToySceneName, WithStageSettings(BuildGame13ToyScene));
}
