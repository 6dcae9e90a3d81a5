#pragma once
// Builds scene "Game14": climb the steps by matching footholds.
void BuildGame14Scene();
