#pragma once
// The five characters as the game-over scene shows them: a canvas image whose animator idles
// (standing, blinking now and then) until its "Die" bool turns it to the falling pose.
#include <vector>

#include "engine/scene/Resources.h"

// One template per DataMgr::CHARACTER value, in the enumeration's order.
std::vector<eng::ObjectTemplate> GameOverCharacters();
