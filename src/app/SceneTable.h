#pragma once
// Every scene of the game by name, in one explicit table.
namespace eng {
class SceneManager;
}

void RegisterScenes(eng::SceneManager& scenes);
