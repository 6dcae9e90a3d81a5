/*
 * Installs one loading function per image type: sprites resolve the path themselves, while a
 * texture path gets its folder and extension here.
 */
#include "engine/ImageLoaders.h"

#include "engine/AssetPaths.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace eng {

void RegisterImageLoaders() {
    Resources::SetLoader<Sprite>([](const std::string& path) { return Sprite::LoadFromAssets(path); });
    Resources::SetLoader<Texture>(
        [](const std::string& path) { return Texture::LoadPng(AssetFile("art/" + path + ".png")); });
}

}  // namespace eng
