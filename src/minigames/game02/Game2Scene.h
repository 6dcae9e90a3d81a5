#pragma once
// Builds scene "Game2": repeat the order of the fruits on the belt.
void BuildGame2Scene();
