#pragma once
// Builds scene "Game8": switch lanes to dodge the cars.
void BuildGame8Scene();
