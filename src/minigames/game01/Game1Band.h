#pragma once
// The difficulty band the three balance settings of this mini-game are read from: 0 for
// stages up to 9, 1 for 10–19, 2 for 20–29, 3 from stage 30 on; hard plays band 3.
inline constexpr int kGame1Bands = 4;

int Game1Band(int stage, bool hard);
// The band of the run now (the first band when there is no run state).
int Game1CurrentBand();
