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

// What a frame may spend decoding the next scene's art ahead in its frames (SceneManager::Prepare,
// AheadDecoding::InFrames): a picture decodes in 0.05–2 ms, so a cover frame fetches one or a
// few; it only bounds when the next may start.
inline constexpr std::chrono::steady_clock::duration kPrepareStepLimit = std::chrono::microseconds(1500);

// Where a scene change's art is decoded ahead (SceneManager::Prepare). The window decodes on
// the art's decoder thread (engine/internal/ArtDecoder.h), so that no cover frame decodes a
// picture; headless runs (tests, the bot, benchmarks) run frames as fast as they go, which
// leave a thread no time, and decode ahead in their frames, kPrepareStepLimit a frame, so
// what is decoded when stays the same from run to run. The browser has no thread for it.
enum class AheadDecoding { InFrames, OnThread };

void RegisterImageLoaders(AheadDecoding ahead = AheadDecoding::InFrames);

}  // namespace eng
