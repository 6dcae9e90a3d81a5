#pragma once
// Shows an animator's frames on a sprite renderer. The pictures are loaded once, when the
// scene is built, so a frame change costs no load and no allocation.
#include <string>
#include <vector>

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace scenekit {

// The renderer starts on the first picture; every frame path the animator reports must be
// one of the paths.
void ShowFrames(eng::Animator& animator, eng::SpriteRenderer& renderer, const std::vector<std::string>& paths);

}  // namespace scenekit
