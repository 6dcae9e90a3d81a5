#include "engine/internal/ImageLoaders.h"

#include "engine/AssetPaths.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace eng {

void RegisterImageLoaders() {
    Resources::SetLoader<Sprite>([](const std::string& path) { return Sprite::LoadFromAssets(path); },
                                 [](const Sprite& s) { return s.texture()->byteSize(); });
    Resources::SetLoader<Texture>(
        [](const std::string& path) { return Texture::LoadBaked(ArtFile(path)); },
        [](const Texture& t) { return t.byteSize(); });
}

}  // namespace eng
