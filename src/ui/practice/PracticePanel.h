#pragma once
// Builds the menu's practice grid ("Panel_Practice") and over it its band picker
// ("Panel_Band"), both inactive and empty until first opened.
namespace eng {
class Transform;
}
class StorePages;
class UI_Main_Top_Menu;
class UI_Practice;

UI_Practice& CreatePracticePanel(eng::Transform& canvas, UI_Main_Top_Menu& topMenu, StorePages* storePages);
