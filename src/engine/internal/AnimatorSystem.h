#pragma once
// Advances every enabled, active Animator once per frame, in the LateFrame phase.
#include <vector>

#include "engine/Engine.h"

namespace eng {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    static AnimatorSystem& Get();
    void Add(Animator* animator);
    void Remove(Animator* animator);
    void LateFrame() override;

private:
    std::vector<Animator*> animators_;
    std::vector<Animator*> snapshot_;  // reused: animators may come and go while advancing
};

}  // namespace eng
