#pragma once
// The practice grid of the main menu ("Panel_Practice"): a card for each of the fifteen
// mini-games with its store picture, name and run records, and a card for the toy. An owned
// mini-game opens the band picker; one not owned shows its price and leads to its row of the
// store. The cards are built when the grid first opens, from the records of that moment
// (the menu is built afresh after every run and every practice).
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}
class StorePages;
class UI_Main_Top_Menu;
class UI_PracticeBand;

class UI_Practice : public eng::Component {
public:
    UI_Main_Top_Menu* m_sTopMenu = nullptr;
    StorePages* m_sStorePages = nullptr;
    UI_PracticeBand* m_sBand = nullptr;

    static constexpr const char* kPanelName = "Panel_Practice";
    static constexpr const char* kToyCardName = "Card_Toy";

    // Opens (with its clip) or closes the grid; nothing opens during a scene change.
    void Show(bool on);
    // A card's tap.
    void OnCard(int game);
    void OnToy();

protected:
    void Start() override;

private:
    void Build();
};
