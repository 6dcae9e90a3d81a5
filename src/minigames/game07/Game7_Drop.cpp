#include "minigames/game07/Game7_Drop.h"

#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"

// The depth scale stays 1: it draws the same and keeps the drop's matrix invertible.
void Game7_Drop::Start() {
    eng::Tweens::NewSequence()
        .Append(eng::Tweens::Scale(transform(), {kFullScale, kFullScale, 1}, kHalfBeatSeconds))
        .Append(eng::Tweens::Scale(transform(), {kSmallScale, kSmallScale, 1}, kHalfBeatSeconds))
        .SetLoops(-1);
}
