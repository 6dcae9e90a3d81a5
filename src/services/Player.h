#pragma once
// Common shape of the mini-games' player characters: the current move and a speed in the
// units each mini-game gives. The behaviour is the mini-game's own.
#include "engine/scene/Component.h"

class Player : public eng::Component {
public:
    enum PLAYER_MOVE {
        MOVE_NONE = 0,
        MOVE_UP = 1,
        MOVE_DOWN = 2,
        MOVE_LEFT = 3,
        MOVE_RIGHT = 4,
        MOVE_JUMP = 5,
    };

protected:
    PLAYER_MOVE m_eMoveState = MOVE_NONE;
    float m_fSpeed = 0;
};
