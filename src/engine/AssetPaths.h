#pragma once
// Where the baked assets live (art/<resource path>.pix, sound/<clip>.wav, font/*.ttf).
// The environment variable MINIGAMES_ASSET_DIR overrides the folder the build baked into,
// so an installed or relocated program can be pointed at its assets.
#include <string>
#include <string_view>

namespace eng {

// The asset folder: $MINIGAMES_ASSET_DIR, else the build's asset folder, else "assets".
std::string AssetDir();
// A file below the asset folder, e.g. AssetFile("sound/Clear.wav").
std::string AssetFile(std::string_view relative);
// The baked pixel file of an art resource path ("UI/Heart/Full").
std::string ArtFile(std::string_view resourcePath);

}  // namespace eng
