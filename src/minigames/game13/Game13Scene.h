#pragma once
// Builds scene "Game13": key in the code on the keypad.
void BuildGame13Scene();
