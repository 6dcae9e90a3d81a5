#pragma once
// Stack the monsters: watches the monster sliding in and taps to jump when it is a set time
// from reaching the character, so the character is over it when it slides underneath; to
// lose, taps so late that the monster catches the character on its way up.
#include "bot/Solver.h"

class Game3_GameMgr;

namespace bot {

class Game3Solver : public Solver {
public:
    // The jump carries the feet over a monster's top from 0.28 s to 0.92 s into it; arriving
    // 0.55 s in, a monster is under the character well before it comes down, and at the
    // fastest speed on the narrowest screen the next one still leaves time to jump again.
    static constexpr float kWinLead = 0.55f;
    // Still on the way up, feet below the monster's top.
    static constexpr float kLoseLead = 0.1f;
    // A touch in the open sky, clear of the timer bar and the settings button.
    static constexpr eng::Vec2 kTapPoint{540, 700};

    void Step(Goal goal, BotInput& finger) override;

    // Seconds until the sliding monster's near edge meets the character's box; negative when
    // no monster is sliding toward a character standing ready to jump.
    static float SecondsToContact(const Game3_GameMgr& game);
};

}  // namespace bot
