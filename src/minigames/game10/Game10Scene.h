#pragma once
// Builds scene "Game10": keep the character balanced.
void BuildGame10Scene();
