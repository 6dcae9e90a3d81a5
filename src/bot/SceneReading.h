#pragma once
// What the autoplayer reads off the screen: whether the scene is uncovered, and whether a
// button could be pressed by a finger right now.
#include <string_view>

namespace eng {
class SceneObject;
}

namespace bot {

// No scene change covers the active scene (ScenesMgr::SceneShown).
bool SceneRevealed();
// Active, interactable and the top-most thing at its centre (nothing covers it).
bool Pressable(eng::SceneObject& button);
// The active object of that name when it is a pressable button, else null.
eng::SceneObject* PressableNamed(std::string_view name);
// The game-over scene's end-of-run panel is open and its frame has slid to rest.
bool EndOfRunPanelAtRest();

}  // namespace bot
