/*
 * Plans lane changes from a snapshot of the road, with times in seconds from now. Read fills the
 * View, and the planning functions work on that alone: Overlap gives the time window in which one
 * car covers the character's row, BlockedAt finds the first such window in a lane, and MeetsCarAt
 * chains lanes into a route. Step refreshes the snapshot, picks a lane and taps once toward it; a
 * lane two away is reached by planning again at the next free finger.
 */
#include "bot/Game8Solver.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "minigames/game08/Game8_Mgr.h"
#include "minigames/game08/Game8_Monster.h"
#include "minigames/game08/Game8_Player.h"

namespace bot {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

int LaneOf(float x, float laneWidth) { return static_cast<int>(std::lround(x / laneWidth)) + 1; }

// When a car's box, moving down, overlaps the row [low, high] (with the margin): [enter, leave).
void Overlap(const Game8Solver::Car& car, float low, float high, float& enter, float& leave) {
    const float lo = low - Game8Solver::kMargin;
    const float hi = high + Game8Solver::kMargin;
    if (car.speed <= 0) {
        // A standing car blocks the row for good or not at all; the window from kNever to 0 is
        // empty, so the callers skip it.
        const bool now = car.bottom < hi && car.top > lo;
        enter = now ? 0 : kNever;
        leave = now ? kNever : 0;
        return;
    }
    // For a row from 0 to 1 and a car from 5 to 7 at speed 5, the margin gives enter 0.75 and
    // leave 1.45. Enter is negative for a car already in the row, leave for one that has passed.
    enter = (car.bottom - hi) / car.speed;
    leave = (car.top - lo) / car.speed;
}

}  // namespace

bool Game8Solver::Read(const Game8_Mgr& mgr, const Game8_Player& player, View& view) {
    const auto* box = player.GetComponent<eng::BoxCollider2D>();
    if (box == nullptr) return false;
    const eng::Rect r = box->bounds();
    view.lane = LaneOf(player.transform().position().x, player.m_fMoveX);
    view.low = r.y;
    view.high = r.y + r.height;
    view.cars.clear();
    for (const Game8_Monster* car : mgr.m_MonsterList) {
        const auto* carBox = car->m_bBoxCollider2D;
        if (!car->sceneObject().activeInHierarchy() || carBox == nullptr || !carBox->enabled()) continue;
        const eng::Rect c = carBox->bounds();
        // A dead car gets speed 0, so it is weighed as an obstacle standing where it is.
        view.cars.push_back({car->m_nRandomIndex, c.y, c.y + c.height, car->m_bIsDead ? 0 : car->m_fSpeed});
    }
    return true;
}

float Game8Solver::BlockedAt(const View& view, int lane, float from, float to) {
    float first = to;
    for (const Car& car : view.cars) {
        if (car.lane != lane) continue;
        float enter = 0, leave = 0;
        Overlap(car, view.low, view.high, enter, leave);
        // Windows that end before the span or start no earlier than the best so far are skipped,
        // so first can only shrink.
        if (leave <= from || enter >= first) continue;
        // A car already in the row when the span begins is met at its start, not before it.
        first = std::fmax(enter, from);
    }
    return first;
}

// The character leaves its lane a frame after the tap (the tap's frame steps the physics
// first), then one lane per tap gap.
float Game8Solver::MeetsCarAt(const View& view, int target) {
    const int step = target > view.lane ? 1 : -1;
    int lane = view.lane;
    float from = 0;
    for (int moves = std::abs(target - view.lane); moves > 0; --moves) {
        // Going from lane 0 to 2 checks lane 0 for one frame, lane 1 for one tap gap, then lane 2
        // up to kHorizon.
        const float until = lane == view.lane ? kFrame : from + kTapGap;
        const float met = BlockedAt(view, lane, from, until);
        if (met < until) return met;
        lane += step;
        from = until;
    }
    return BlockedAt(view, lane, from, kHorizon);
}

int Game8Solver::SafestLane(const View& view) {
    int best = view.lane;
    float latest = MeetsCarAt(view, view.lane);
    for (int lane = 0; lane < kLanes; ++lane) {
        const float met = MeetsCarAt(view, lane);
        const bool nearer = std::abs(lane - view.lane) < std::abs(best - view.lane);
        // A tie goes to the lane fewer taps away, so the current lane wins any tie it is part of.
        // If lanes 0 and 2 tie ahead of a current lane 1, lane 0 stays chosen because 2 is no
        // nearer.
        if (met > latest || (met == latest && nearer)) best = lane, latest = met;
    }
    return best;
}

int Game8Solver::SoonestCarLane(const View& view) {
    int lane = view.lane;
    float soonest = kNever;
    for (const Car& car : view.cars) {
        float enter = 0, leave = 0;
        Overlap(car, view.low, view.high, enter, leave);
        // Cars already past the row are left out; with none left the current lane is returned and
        // Step makes no tap.
        if (leave > 0 && enter < soonest) soonest = enter, lane = car.lane;
    }
    return lane;
}

void Game8Solver::Step(Goal goal, BotInput& finger) {
    if (!finger.ready()) return;
    const auto* player = eng::FindObjectOfType<Game8_Player>();
    const auto* mgr = eng::FindObjectOfType<Game8_Mgr>();
    if (player == nullptr || mgr == nullptr || player->m_bIsDead || player->m_tTimer == nullptr ||
        !player->m_tTimer->m_bTimering || !Read(*mgr, *player, view_)) {
        return;
    }
    const int target = goal == Goal::Win ? SafestLane(view_) : SoonestCarLane(view_);
    if (target == view_.lane) return;
    const float x = target < view_.lane ? kLeftTapX : kRightTapX;
    finger.Tap({x * static_cast<float>(eng::Screen::width()), kTapY * static_cast<float>(eng::Screen::height())});
}

}  // namespace bot
