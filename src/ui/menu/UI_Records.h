#pragma once
// The records panel of the main menu ("Panel_Records", opened from the top bar): the run
// totals (runs played, best stage and score, stages cleared) and, per mini-game, the clear
// rate, longest streak and quickest clear in runs and, apart, in practice. Built when first
// opened; the menu is built afresh after every run, so it shows the records of that moment.
#include "engine/scene/Component.h"

class UI_Main_Top_Menu;

class UI_Records : public eng::Component {
public:
    UI_Main_Top_Menu* m_sTopMenu = nullptr;

    static constexpr const char* kPanelName = "Panel_Records";
    static constexpr const char* kCloseName = "Btn_Records_Close";

protected:
    void Start() override;
};
