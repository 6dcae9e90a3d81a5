/*
 * Loads each picture once and gives the animator a callback that swaps sprites by path.
 */
#include "core/SpriteFrames.h"

#include <memory>
#include <utility>

#include "core/SceneKit.h"
#include "engine/Animator.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace scenekit {

void ShowFrames(eng::Animator& animator, eng::SpriteRenderer& renderer, const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::shared_ptr<eng::Sprite>>> pictures;
    for (const std::string& path : paths) pictures.emplace_back(path, Art(path));
    if (!pictures.empty()) renderer.SetSprite(pictures.front().second);
    // The callback owns the sprites but only refers to the renderer, which must outlive it. A path
    // not in the list leaves the current picture showing.
    animator.SetFrameSink([&renderer, pictures = std::move(pictures)](const std::string& path) {
        for (const auto& [name, sprite] : pictures) {
            if (name == path) renderer.SetSprite(sprite);
        }
    });
}

}  // namespace scenekit
