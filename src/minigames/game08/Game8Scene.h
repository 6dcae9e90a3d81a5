#pragma once
// Builds scene "Game8": switch lanes to dodge the cars.

// The overpass at the top of the road that the cars come out from under.
inline constexpr const char* kBridgeName = "Bridge";

void BuildGame8Scene();
