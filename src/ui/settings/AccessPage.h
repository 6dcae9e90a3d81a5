#pragma once
// The settings panel's second page: reduced motion and assist speed (in every panel), large
// text and the language (in the main menu's, where the menu is built again at once in the new
// size or language). Every change is applied and written to the settings file as it is made.
// It sits on the page's own card, which covers the first page while it is open.
#include "engine/scene/Component.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

class Btn_Game_Settings;

class AccessPage : public eng::Component {
public:
    // Set by the panel's builder; the last two are null in a stage's panel.
    eng::Transform* m_tMotionKnob = nullptr;
    eng::Text* m_tAssist = nullptr;
    eng::Transform* m_tTextKnob = nullptr;
    eng::Text* m_tLanguage = nullptr;
    Btn_Game_Settings* m_sPanel = nullptr;

    void ToggleReducedMotion();
    void NextAssist();
    void ToggleLargeText();
    void NextLanguage();
    // Whether the menu just built must show this page again (a change of the language or the
    // text size rebuilt it); asking clears it.
    static bool TakeReopen();

protected:
    void OnEnable() override;

private:
    void Show();
    // Large text and the language change every text of the menu: it is built again, and comes
    // back with this page open where the player was.
    void RebuildMenu();

    static inline bool s_bReopen = false;
};
