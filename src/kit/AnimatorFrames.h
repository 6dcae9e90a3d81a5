#pragma once
// Shows an animator's sprite frames on a sprite renderer or a UI image. The pictures are
// loaded once, when the scene is built, so a frame change in play looks nothing up and
// allocates nothing.
#include <string>
#include <vector>

namespace eng {
class Animator;
class Image;
class SpriteRenderer;
}  // namespace eng

namespace scenekit {

// The renderer (or image) starts on the first picture.
void ShowAnimatorFrames(eng::Animator& animator, eng::SpriteRenderer& renderer, const std::vector<std::string>& paths);
void ShowAnimatorFrames(eng::Animator& animator, eng::Image& image, const std::vector<std::string>& paths);

}  // namespace scenekit
