/*
 * Fits the game area into the window and maps points both ways; the two mappings undo each other,
 * and both flip y.
 */
#include "engine/internal/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int gameWidth, int gameHeight) {
    Letterbox b;
    b.gameWidth = std::max(gameWidth, 1);
    b.gameHeight = std::max(gameHeight, 1);
    const float ww = static_cast<float>(std::max(windowWidth, 1)), wh = static_cast<float>(std::max(windowHeight, 1));
    // The tighter axis decides: a 1000x1000 window and a 200x100 game give min(5, 10) = 5, so
    // 1000x500 at y 250.
    const float scale = std::min(ww / b.gameWidth, wh / b.gameHeight);
    b.width = b.gameWidth * scale;
    b.height = b.gameHeight * scale;
    b.x = (ww - b.width) / 2;
    b.y = (wh - b.height) / 2;
    return b;
}

Vec2 Letterbox::ToGame(Vec2 w) const {
    return {(w.x - x) * gameWidth / width, gameHeight - (w.y - y) * gameHeight / height};
}

Vec2 Letterbox::ToWindow(Vec2 g) const {
    return {x + g.x * width / gameWidth, y + (gameHeight - g.y) * height / gameHeight};
}

}  // namespace eng
