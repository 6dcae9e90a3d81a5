#pragma once
// Builds the store panel ("Panel_Store", inactive, a row per mini-game for sale, a page at a
// time) and its purchase confirmation ("Panel_Buy", inactive).
#include <vector>

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

class Btn_BuyGame;
class UI_Buy;
class UI_Main_Top_Menu;

struct StorePanel {
    eng::SceneObject* panel = nullptr;
    std::vector<Btn_BuyGame*> rows;
};

// The store, closed by its close button through the top bar.
StorePanel CreateStorePanel(eng::Transform& canvas, UI_Main_Top_Menu& topBar);
// The confirmation, for the rows of the store.
UI_Buy& CreateBuyPanel(eng::Transform& canvas, const StorePanel& store);
