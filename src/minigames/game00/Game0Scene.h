#pragma once
// Builds scene "Game0": count the fruit.
void BuildGame0Scene();
