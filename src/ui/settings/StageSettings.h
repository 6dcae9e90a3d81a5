#pragma once
// Gives a mini-game scene its settings button and pause panel. The mini-games know nothing
// of the menus, so the scene table wraps their builders: WithStageSettings(BuildGame4Scene).
//
// Both go into the scene's "Canvas" just before its "Fade", which stays the canvas's last
// child: the panel covers the stage's own interface, and the fade still covers everything
// during a scene change.
#include "engine/scene/SceneManager.h"

// Adds the button and the panel to the scene being built (after the mini-game's builder).
void AddStageSettings();
eng::SceneBuilder WithStageSettings(eng::SceneBuilder builder);
