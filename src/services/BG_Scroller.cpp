/*
 * Moves a row or column of background tiles in one of four directions. Start measures the first
 * tile, derives a threshold and a wrap distance from it, and starts a routine that shifts each
 * tile once per frame.
 */
#include "services/BG_Scroller.h"

#include "core/save/PlayerSettings.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

// The strip only decorates; with reduced motion it stands still.
void BG_Scroller::Start() {
    // The setting is read only here, so changing it later neither starts nor stops a strip.
    if (PlayerSettings::ReducedMotion() || !MeasureFirstTile()) return;
    SetThresholds();
    StartRoutine(Scroll());
}

bool BG_Scroller::MeasureFirstTile() {
    const eng::SpriteRenderer* renderer =
        m_tScroller.empty() ? nullptr : m_tScroller.front()->sceneObject().GetComponent<eng::SpriteRenderer>();
    if (renderer == nullptr || renderer->sprite() == nullptr) {
        eng::Log::Error("BG_Scroller on " + sceneObject().name() + " has no sprite tile to measure");
        return false;
    }
    // The first tile's size stands for all of them, so the tiles must be equal.
    m_vBoundsLength = renderer->sprite()->size();
    return true;
}

// Tile count and size are read once, so tiles added later do not lengthen the wrap distance.
void BG_Scroller::SetThresholds() {
    const float n = static_cast<float>(m_tScroller.size());
    const float w = m_vBoundsLength.x;
    const float h = m_vBoundsLength.y;
    switch (m_eScroller) {
        case SCROLLER_LEFT_X:
            m_fLeftX = -w;
            m_fRightX = w * n;
            break;
        case SCROLLER_RIGHT_X:
            m_fRightX = w;
            m_fLeftX = w * n;
            break;
        case SCROLLER_TOP_Y:
            m_fTopY = h;
            m_fBottomY = h * n;
            break;
        case SCROLLER_BOTTOM_Y:
            m_fBottomY = -h;
            m_fTopY = h * n;
            break;
    }
}

eng::Routine BG_Scroller::Scroll() {
    for (;;) {
        // Scaling by the frame time keeps the speed the same at any frame rate.
        const float step = m_fSpeed * eng::Time::deltaTime();
        for (eng::Transform* tile : m_tScroller) ScrollTile(*tile, step);
        co_await eng::NextFrame{};
    }
}

// Moves one tile and, when it has passed the threshold, wraps it to the far end of the strip
// at depth 0.
void BG_Scroller::ScrollTile(eng::Transform& tile, float step) const {
    eng::Vec3 p = tile.position();
    switch (m_eScroller) {
        case SCROLLER_LEFT_X:
            p.x -= step;
            // The overshoot is kept so that the spacing holds: with three tiles of width 10, one
            // at -10.5 moves by 30 to 19.5, right behind its neighbour at 9.5.
            if (p.x < m_fLeftX) p = {p.x + m_fRightX, p.y, 0};
            break;
        case SCROLLER_RIGHT_X:
            p.x += step;
            if (p.x > m_fRightX) p = {p.x - m_fLeftX, p.y, 0};
            break;
        case SCROLLER_TOP_Y:
            p.y += step;
            if (p.y > m_fTopY) p = {p.x, p.y - m_fBottomY, 0};
            break;
        case SCROLLER_BOTTOM_Y:
            p.y -= step;
            if (p.y < m_fBottomY) p = {p.x, p.y + m_fTopY, 0};
            break;
    }
    tile.SetPosition(p);
}
