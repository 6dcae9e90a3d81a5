#pragma once
// Builds the main menu's top bar ("TopBar"): the coin counter and the store, leaderboard and
// settings buttons. The caller gives it the store and settings panels before the scene wakes.
namespace eng {
class Transform;
}

class UI_Main_Top_Menu;

UI_Main_Top_Menu& CreateTopBar(eng::Transform& canvas);
