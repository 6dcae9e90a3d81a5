#pragma once
// Builds scene "Game5": drop only the good apples to the monster.
void BuildGame5Scene();
