#pragma once
// Builds scene "Game6": wipe the window.
void BuildGame6Scene();
