/*
 * Declares the function that callers use to build the Game7 scene.
 */
#pragma once

void BuildGame7Scene();
