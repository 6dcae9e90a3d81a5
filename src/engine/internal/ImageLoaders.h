#pragma once
// Resources::Load<Sprite>(path) and Resources::Load<Texture>(path) read the baked pixel file
// art/<path>.pix below the asset folder. The engine installs these loaders when it starts.
// Their decoded pixels count against kLoadedArtBudgetBytes: at a scene load the art nothing
// holds any more is released, least recently used first, until the rest fits; a scene that
// comes back soon finds some of its art still decoded. The budget is small: decoding is
// cheap, and the released art's pages are what the new scene's art is decoded into
// (engine/internal/PixelBuffer.h), while every MiB kept is a MiB on top of the heaviest scene.
#include <chrono>
#include <cstddef>

namespace eng {

inline constexpr size_t kLoadedArtBudgetBytes = size_t{4} << 20;

// What a frame may spend decoding the next scene's art ahead (SceneManager::Prepare): a large
// picture decodes in 0.5–2 ms, so a cover frame fetches one or a few and stays short.
inline constexpr std::chrono::steady_clock::duration kPrepareStepLimit = std::chrono::microseconds(1500);

void RegisterImageLoaders();

}  // namespace eng
