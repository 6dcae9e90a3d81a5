/*
 * Asset paths are joined as text with no check that the file exists, and the environment variable
 * is read afresh on every call.
 */
#include "engine/AssetPaths.h"

#include <cstdlib>

namespace eng {

std::string AssetDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("MINIGAMES_ASSET_DIR"); env != nullptr && *env != '\0') return env;
#ifdef MINIGAMES_ASSET_DIR
    return MINIGAMES_ASSET_DIR;
#else
    return "assets";
#endif
}

std::string AssetFile(std::string_view relative) {
    std::string path = AssetDir();
    path += '/';
    path += relative;
    return path;
}

std::string ArtFile(std::string_view resourcePath) {
    std::string relative = "art/";
    relative += resourcePath;
    relative += ".pix";
    return AssetFile(relative);
}

}  // namespace eng
