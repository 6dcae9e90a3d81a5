#pragma once
// Builds scene "Game1": dodge the stones, collect the stars.
void BuildGame1Scene();
