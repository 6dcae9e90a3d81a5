#pragma once
// The tweening system: moves, scales, rotations, jumps and getter/setter tweens, sequences,
// eases, loops, delays and kills. Tweens advance in the LateFrame phase (after routines), in
// game time unless told to ignore the time scale. A tween whose target has been destroyed
// ends silently; killing never completes. Records are pooled: creating a tween allocates
// nothing once the pool has grown to the game's working size. See docs/engine.md.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/internal/TweenRecord.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"

namespace eng {

class Object;
class Transform;

class Tweens : public EngineSystem {
public:
    // The current engine's tween system (added on first use).
    static Tweens& Get();

    // Transform tweens; the end values are absolute. Start values are read when the tween
    // starts (after its delay). Snapping rounds the written values to whole numbers.
    static Tween Move(Transform& t, Vec3 end, float duration, bool snapping = false);
    static Tween MoveX(Transform& t, float end, float duration, bool snapping = false);
    static Tween MoveY(Transform& t, float end, float duration, bool snapping = false);
    static Tween LocalMove(Transform& t, Vec3 end, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform& t, float end, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform& t, float end, float duration, bool snapping = false);
    static Tween Scale(Transform& t, Vec3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration);  // all three axes
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);
    // To Euler angles (degrees) by the shortest way.
    static Tween Rotate(Transform& t, Vec3 endEuler, float duration);
    static Tween LocalRotate(Transform& t, Vec3 endEuler, float duration);
    // World position to end with `jumps` hops of `height` above the straight line.
    static Tween Jump(Transform& t, Vec3 end, float height, int jumps, float duration, bool snapping = false);

    // Anything else (colours, alpha, UI values) through a getter and a setter. Give it a
    // target (Tween::SetTarget) when the functions capture an object that may die first.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

    static Sequence NewSequence();

    // Kills every tween of the target, and every sequence holding one, where they stand;
    // returns how many were killed.
    static int Kill(const Transform& target);
    static int Kill(const Object& target);
    static void KillAll();
    // Playing tweens and sequences (a sequence counts once).
    static int ActiveCount();

    void LateFrame() override;

private:
    friend class Tween;
    friend class Sequence;

    TweenRecord* Find(const Tween& handle);
    Tween Create(TweenProperty property, Transform* transform, float duration);
    Tween CreateMove(TweenProperty property, Transform& t, Vec3 end, uint8_t axes, float duration, bool snapping);
    Tween CreateCustom(std::function<TweenValue()> getter, std::function<void(const TweenValue&)> setter,
                       TweenValue end, float duration);
    void AddChild(TweenRecord& sequence, Tween child, float start);
    int KillMatching(const void* target);
    bool Targets(const TweenRecord& r, const void* target) const;

    // Advancing; each returns false once the record's tween ended (completed or killed).
    bool Advance(uint32_t index, double dt);
    bool TargetsAlive(const TweenRecord& r) const;
    void Seek(uint32_t index, float x);
    void StepChildren(uint32_t index, float from, float to);
    void EvaluateChild(TweenRecord& child, float t);
    void Capture(TweenRecord& r);
    void Apply(TweenRecord& r, float eased);
    void Release(uint32_t index);

    std::deque<TweenRecord> records_;  // a deque: records stay put while the pool grows
    std::vector<uint32_t> free_;
    std::vector<uint32_t> roots_;  // playing top-level tweens, in creation order
    std::vector<uint32_t> added_;  // created while advancing: they start next frame
    bool advancing_ = false;
};

}  // namespace eng
