#pragma once
// What the command line changes for this session only, never in the save file: --hard makes
// the menu's hard button usable whatever the best stage (the button still sets the
// difficulty, so a run starts as any hard run does), and --only makes the rotation hand out
// one mini-game (ScenesMgr::m_lSessionGames).
#include <optional>

#include "engine/Engine.h"

class SessionOverrides : public eng::EngineSystem {
public:
    SessionOverrides(bool hard, std::optional<int> only) : hard_(hard), only_(only) {}

    void SceneLoaded() override;

private:
    bool hard_;
    std::optional<int> only_;
};
