#pragma once
// Builds the aim-and-shoot toy's own scene: outside the rotation and the store, for a menu
// that offers it as a plaything (it has no goal; its bar running out ends it).
inline constexpr const char* kGame13ToySceneName = "Toy_Archery";
void BuildGame13ToyScene();
