#pragma once
// The band picker of a practice mini-game ("Panel_Band"): its name and practice tally, and
// one button per band — as at stages 1, 11, 21 and 30, and hard, which stays locked (with
// its padlock) until hard is unlocked for runs. Built when first opened.
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class UI_PracticeBand : public eng::Component {
public:
    static constexpr const char* kPanelName = "Panel_Band";
    static constexpr const char* kCloseName = "Btn_Band_Close";

    // "Btn_Band_1" … "Btn_Band_4", "Btn_Band_Hard".
    static std::string ButtonName(int band);

    // Leaves the menu for practice as a start button leaves it for a run: its clip, and the
    // banner hidden. False (and nothing done) while a scene change runs.
    static bool LeaveMenu();

    void Open(int game);
    void Close();
    void Choose(int band);
    int game() const { return m_nGame; }

private:
    void Build();
    static bool HardOpen();

    int m_nGame = 0;
    bool m_bBuilt = false;
    eng::Text* m_tTitle = nullptr;
    eng::Text* m_tTally = nullptr;
    eng::Button* m_bHard = nullptr;
};
