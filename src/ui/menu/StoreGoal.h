#pragma once
// The menu's line under the characters that names the next goal: the cheapest mini-game not
// yet owned and the coins still needed for it, or that it can be bought now. A new player sees
// from the first visit what the coins are for. It follows the coins and the purchases as they
// change (a purchase in the store), and hides once every mini-game is owned.
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

class StoreGoal : public eng::Component {
public:
    eng::Text* m_tGoal = nullptr;  // set by the menu

    // The cheapest mini-game the player may buy and does not own (this build has its scene),
    // or -1 when there is none.
    static int CheapestLocked();

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    int m_nShownCoins = -1;
    int m_nShownGame = -2;
};
