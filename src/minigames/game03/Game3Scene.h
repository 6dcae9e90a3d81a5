#pragma once
// Builds scene "Game3": jump onto the sliding monsters and stack them.
void BuildGame3Scene();
