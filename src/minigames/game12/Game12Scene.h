#pragma once

// Builds scene "Game12": the seesaw on its pillar over the sea, Zubo on it, the star pool,
// the counter, the timer bar and the fade.
void BuildGame12Scene();
