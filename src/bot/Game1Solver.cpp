/*
 * Steers by trial: a snapshot of the scene is taken, glides towards a set of candidate points are
 * simulated, and the best-scoring point not covered by UI is tapped. Read fills the view that
 * Targets and Follow work from, so it must succeed first. Positions and limits are for the
 * character's transform, while gaps are measured from its collider box, and boxOffset converts
 * between the two. Each tap is followed by a fresh reading once the finger is ready, so a
 * prediction need only hold for a short time.
 */
#include "bot/Game1Solver.h"

#include <algorithm>
#include <cmath>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "minigames/game01/Game1_Effect_Star.h"
#include "minigames/game01/Game1_Monster_Bullet.h"
#include "minigames/game01/Game1_Player.h"
#include "minigames/game01/Game1_Touch_Move.h"
#include "services/CameraExtents.h"

namespace bot {
namespace {

// The gap between the character's box (centre, half size) and a disc's edge.
float Gap(eng::Vec2 box, eng::Vec2 half, eng::Vec2 centre, float radius) {
    // Each axis counts only the distance beyond the box's side. A box with half size 1 at the
    // origin and a disc of radius 0.5 centred at (3, 0) are 1.5 apart; a negative gap means
    // overlap.
    const float dx = std::max(std::fabs(centre.x - box.x) - half.x, 0.0f);
    const float dy = std::max(std::fabs(centre.y - box.y) - half.y, 0.0f);
    return std::sqrt(dx * dx + dy * dy) - radius;
}

Game1Solver::Disc DiscOf(const eng::Component& c, eng::Vec2 velocity) {
    const auto* circle = c.GetComponent<eng::CircleCollider2D>();
    if (circle == nullptr) return {};
    const eng::Rect r = circle->bounds();
    return {r.Center(), r.width / 2, velocity};
}

eng::Vec2 Clamp(eng::Vec2 p, eng::Vec2 lo, eng::Vec2 hi) {
    return {eng::mathf::Clamp(p.x, lo.x, hi.x), eng::mathf::Clamp(p.y, lo.y, hi.y)};
}

}  // namespace

bool Game1Solver::Read(const Game1_Player& player, View& view) {
    const auto* box = player.GetComponent<eng::BoxCollider2D>();
    if (box == nullptr) return false;
    const eng::Rect r = box->bounds();
    view.position = player.transform().position().xy();
    view.boxOffset = r.Center() - view.position;
    view.boxHalf = {r.width / 2, r.height / 2};
    const eng::Vec2 half = MainCameraHalfExtents();
    const auto* drag = player.GetComponent<Game1_Touch_Move>();
    if (drag == nullptr) return false;
    // With a half width of 3 and both side margins 0.5, x runs from -2.5 to 2.5, for a camera
    // centred on the origin.
    view.lowest = {drag->m_fLeftMargin - half.x, drag->m_fBottomMargin - half.y};
    view.highest = {half.x - drag->m_fRightMargin, half.y - drag->m_fTopMargin};
    view.stones.clear();
    for (const Game1_Monster_Bullet* stone : eng::FindObjectsOfType<Game1_Monster_Bullet>()) {
        // Stones are taken to fly straight along their up axis at fSpeed, which lets Follow place
        // them at a later time.
        view.stones.push_back(DiscOf(*stone, stone->transform().up().xy() * stone->fSpeed));
    }
    view.stars.clear();
    for (const Game1_Effect_Star* star : eng::FindObjectsOfType<Game1_Effect_Star>()) {
        if (!star->Fading()) view.stars.push_back(DiscOf(*star, {}));
    }
    return true;
}

Game1Solver::Glide Game1Solver::Follow(const View& view, eng::Vec2 target) {
    Glide glide;
    eng::Vec2 p = view.position;
    // The share of the remaining distance covered per frame; capped at 1 so the simulated glide
    // cannot overshoot its target.
    const float follow = std::min(Game1_Touch_Move::kFollow * kFrame, 1.0f);
    const int frames = static_cast<int>(kHorizon / kFrame);
    for (int f = 1; f <= frames; ++f) {
        p = Clamp(p + (target - p) * follow, view.lowest, view.highest);
        const float t = static_cast<float>(f) * kFrame;
        const eng::Vec2 box = p + view.boxOffset;
        for (const Disc& s : view.stones) {
            glide.closestStone =
                std::min(glide.closestStone, Gap(box, view.boxHalf, s.centre + s.velocity * t, s.radius));
        }
        // A negative starAt means no star reached yet, so the first contact time is kept.
        if (glide.starAt < 0) {
            for (const Disc& s : view.stars) {
                if (Gap(box, view.boxHalf, s.centre, s.radius) <= 0) glide.starAt = t;
            }
        }
        glide.end = box;
    }
    return glide;
}

std::vector<eng::Vec2> Game1Solver::Targets(const View& view, Goal goal) {
    const eng::Vec2 box = view.position + view.boxOffset;
    // Staying put is tried first, and the stable sort below keeps it ahead of later candidates
    // with an equal score.
    std::vector<eng::Vec2> tried{view.position};
    for (float ring : kRings) {
        for (int d = 0; d < kDirections; ++d) {
            const float a = 2 * eng::kPi * static_cast<float>(d) / kDirections;
            tried.push_back(
                Clamp(view.position + eng::Vec2{std::cos(a), std::sin(a)} * ring, view.lowest, view.highest));
        }
    }
    // The goal itself: the nearest live star, or (to lose) where the nearest stone is going.
    const Disc* goalDisc = nullptr;
    float best = 1e9f;
    for (const Disc& d : goal == Goal::Win ? view.stars : view.stones) {
        const float dist = eng::Vec2::Distance(d.centre, box);
        if (dist < best) best = dist, goalDisc = &d;
    }
    if (goalDisc != nullptr) {
        // A stone is met where it will be after half the horizon; stars have no velocity, so this
        // is their centre.
        const eng::Vec2 ahead = goalDisc->centre + goalDisc->velocity * (kHorizon / 2);
        // The point is meant for the box, so the offset is taken off to get the transform's
        // target.
        tried.push_back(Clamp(ahead - view.boxOffset, view.lowest, view.highest));
    }
    std::vector<std::pair<float, eng::Vec2>> scored;
    for (eng::Vec2 target : tried) {
        const Glide g = Follow(view, target);
        float score;
        if (goal == Goal::Win) {
            const bool safe = g.closestStone >= kSafeGap;
            // A safe glide with a gap of 1 that reaches a star after 0.5 s scores 0 + 49.5 + 0.2 =
            // 49.7. An unsafe one with a gap of 0.1 and the same star time scores -99.9 + 49.5 +
            // 0.02, about -50.4.
            score = safe ? 0.0f : -100.0f + g.closestStone;
            if (g.starAt >= 0)
                score += 50.0f - g.starAt;
            else if (goalDisc != nullptr)
                score -= eng::Vec2::Distance(g.end, goalDisc->centre);
            score += 0.2f * std::min(g.closestStone, 2.0f);
        } else {
            // To lose, touching a star is heavily penalised; otherwise a smaller gap scores
            // higher, an overlap of 0.2 giving 0.2.
            score = g.starAt >= 0 ? -100.0f : -g.closestStone;
        }
        scored.emplace_back(score, target);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<eng::Vec2> out;
    for (const auto& s : scored) out.push_back(s.second);
    return out;
}

void Game1Solver::Step(Goal goal, BotInput& finger) {
    if (!finger.ready()) return;
    const Game1_Player* player = eng::FindObjectOfType<Game1_Player>();
    const auto* drag = player != nullptr ? player->GetComponent<Game1_Touch_Move>() : nullptr;
    const eng::Camera* camera = eng::Camera::main();
    if (drag == nullptr || !drag->enabled() || !drag->m_bUITouchCheck || camera == nullptr) return;
    // Losing waits for the stones: before the count runs a stone does not count.
    if (goal == Goal::Lose && !player->m_tTimer->m_bTimering) return;
    if (!Read(*player, view_)) return;
    for (eng::Vec2 target : Targets(view_, goal)) {
        const eng::Vec2 screen = camera->WorldToScreenPoint({target.x, target.y, 0}).xy();
        // A tap here would land on UI, so the next best target is tried; if all are covered,
        // nothing is tapped this frame.
        if (eng::EventSystem::Raycast(screen) != nullptr) continue;
        finger.Tap(screen);
        return;
    }
}

}  // namespace bot
