#pragma once
// The store's purchase confirmation: it shows the row's mini-game and price, and on
// confirmation pays, marks the mini-game purchased and writes the save file at once.
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class Btn_BuyGame;

class UI_Buy : public eng::Component {
public:
    eng::Text* m_tPrice = nullptr;
    eng::Text* m_tMoney = nullptr;
    Btn_BuyGame* m_sBuyGame = nullptr;
    // The name of the mini-game being bought.
    eng::Text* m_tGameName = nullptr;
    // Its picture and what it is, and that it joins runs and practice.
    eng::Image* m_iPicture = nullptr;
    eng::Text* m_tBlurb = nullptr;

    void GameBuy(Btn_BuyGame* sBuyGame);
    void OnBtnOk();
    void OnBtnCancel();
};
