#pragma once
// Builds scene "Game11": jump up the platforms with the power bar.
void BuildGame11Scene();
