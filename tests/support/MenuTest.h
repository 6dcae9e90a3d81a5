#pragma once
// The game's menus over its long-lived services: the main menu, the first mini-game with its
// pause panel, and a plain game-over scene, driven by taps on named objects.
#include <string>

#include "core/save/GameSetting.h"
#include "support/GameTest.h"

namespace testsupport {

class MenuTest : public GameTest {
protected:
    void SetUp() override;

    // The in-memory save record (set values here before a scene that reads them loads).
    GameSetting& save();
    // The save record as the file now holds it.
    GameSetting SavedRecord() const;
    // The active object of that name; fails the test when there is none.
    eng::SceneObject& Named(const std::string& name);
    void TapNamed(const std::string& name) { TapUi(Named(name)); }
    // Loads the menu now and lets its opening fade and its dead first 1.5 s pass.
    void OpenMenu();
    bool IsActive(const std::string& name);
};

}  // namespace testsupport
