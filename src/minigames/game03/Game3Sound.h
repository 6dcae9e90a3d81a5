#pragma once
// Stack the monsters plays every effect at full volume through the sound manager.
#include "services/SoundMgr.h"

namespace game3 {

inline void PlayEffect(const char* clip) {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->EffectPlay(clip);
}

}  // namespace game3
