#include "engine/internal/ImageLoaders.h"

#include "engine/AssetPaths.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace eng {

void RegisterImageLoaders() {
    Resources::SetLoader<Sprite>([](const std::string& path) { return Sprite::LoadFromAssets(path); },
                                 [](const Sprite& s) { return s.texture()->byteSize(); });
    Resources::SetLoader<Texture>([](const std::string& path) { return Texture::LoadBaked(ArtFile(path)); },
                                  [](const Texture& t) { return t.byteSize(); });
}

}  // namespace eng
