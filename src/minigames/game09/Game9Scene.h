#pragma once
// Builds scene "Game9": send each character to its bottle.
void BuildGame9Scene();
