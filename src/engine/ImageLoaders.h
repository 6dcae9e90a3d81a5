#pragma once
// Resources::Load<Sprite>(path) and Resources::Load<Texture>(path) read the baked PNG
// art/<path>.png below the asset folder. The engine installs these loaders when it starts.
namespace eng {

void RegisterImageLoaders();

}  // namespace eng
