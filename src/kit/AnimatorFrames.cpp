/*
 * Loads the listed pictures up front and gives the animator a sink that turns a frame's path into
 * one of them; the two public overloads differ only in the target they hand to BindPictures.
 */
#include "kit/AnimatorFrames.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/motion/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "kit/SceneKit.h"

namespace scenekit {
namespace {

using ShowPicture = std::function<void(const std::shared_ptr<eng::Sprite>&)>;

// Paths are compared in list order, so a repeated path gives its first entry; a frame whose path
// is not listed leaves the current picture up.
void BindPictures(eng::Animator& animator, const std::vector<std::string>& paths, ShowPicture show) {
    std::vector<std::pair<std::string, std::shared_ptr<eng::Sprite>>> pictures;
    pictures.reserve(paths.size());
    for (const std::string& path : paths) pictures.emplace_back(path, Art(path));
    if (!pictures.empty()) show(pictures.front().second);
    // The first picture is shown before this line because both show and pictures are moved into
    // the sink.
    animator.SetFrameSink([show = std::move(show), pictures = std::move(pictures)](const std::string& path) {
        for (const auto& [name, picture] : pictures) {
            if (name == path) {
                show(picture);
                return;
            }
        }
    });
}

}  // namespace

// The sink keeps a reference to the renderer, so the renderer must live as long as the animator
// can report frames.
void ShowAnimatorFrames(eng::Animator& animator, eng::SpriteRenderer& renderer, const std::vector<std::string>& paths) {
    BindPictures(animator, paths,
                 [&renderer](const std::shared_ptr<eng::Sprite>& picture) { renderer.SetSprite(picture); });
}

void ShowAnimatorFrames(eng::Animator& animator, eng::Image& image, const std::vector<std::string>& paths) {
    BindPictures(animator, paths, [&image](const std::shared_ptr<eng::Sprite>& picture) { image.SetSprite(picture); });
}

}  // namespace scenekit
