#pragma once
// Builds the store panel ("Panel_Store", a row per mini-game for sale, a page at a time) and its
// purchase confirmation ("Panel_Buy"). Each is an inactive root in its place among the canvas's
// children until its first opening builds it (LazyPanel::Open): the menu's first frame decodes
// none of the store's rows and thumbnails, which most visits to the menu never show.
namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

class UI_Buy;
class UI_Main_Top_Menu;

// The confirmation, for the rows of the store.
UI_Buy& CreateBuyPanel(eng::Transform& canvas);
// The store, closed by its close button through the top bar; a row's price button opens `buy`.
// The root carries the StorePages from the start, so whoever opens the store can turn it to a
// page.
eng::SceneObject& CreateStorePanel(eng::Transform& canvas, UI_Main_Top_Menu& topBar, UI_Buy& buy);
