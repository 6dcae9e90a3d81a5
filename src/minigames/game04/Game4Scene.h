#pragma once
// Builds scene "Game4": shake down the grapes.
void BuildGame4Scene();
