#pragma once
// The game screen inside a window: the largest rectangle of the game screen's aspect,
// centred, with bars on the two other sides. Window coordinates have their origin at the
// top-left (as SDL reports them); game-screen coordinates at the bottom-left, y up.
#include "engine/Math.h"

namespace eng {

struct Letterbox {
    float x = 0, y = 0, width = 1, height = 1;  // the game area, in window units
    int gameWidth = 1, gameHeight = 1;

    static Letterbox Fit(int windowWidth, int windowHeight, int gameWidth, int gameHeight);
    Vec2 ToGame(Vec2 window) const;
    Vec2 ToWindow(Vec2 game) const;
};

}  // namespace eng
