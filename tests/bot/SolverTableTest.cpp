// The autoplayer can play every mini-game the program has: a mini-game added to the scene
// table without a solver would sit out its stages and lose them.
#include <string>

#include <gtest/gtest.h>

#include "app/SceneTable.h"
#include "bot/SolverTable.h"
#include "engine/scene/SceneManager.h"

namespace {

TEST(SolverTable, EveryMiniGameInTheSceneTableHasASolver) {
    eng::SceneManager scenes;
    RegisterScenes(scenes);
    int miniGames = 0;
    for (int n = 0; n <= 14; ++n) {
        const std::string scene = "Game" + std::to_string(n);
        if (!scenes.Has(scene)) continue;
        ++miniGames;
        EXPECT_TRUE(bot::HasSolver(scene)) << scene;
    }
    EXPECT_GE(miniGames, 7) << "the seven starting mini-games are always built";
    EXPECT_FALSE(bot::HasSolver("Main"));
}

}  // namespace
