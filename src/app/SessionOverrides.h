#pragma once
// What the command line changes for this session only, never in the save file: --hard makes
// the menu's hard button usable whatever the best stage (the button still sets the
// difficulty, so a run starts as any hard run does), and --only makes the rotation hand out
// one mini-game (ScenesMgr::m_lSessionGames), and --practice starts practice of a mini-game
// at a band as soon as the menu is in view (hard is open to it, locked or not).
#include <optional>

#include "engine/Engine.h"

struct PracticeStart {
    int game = 0;
    int band = 0;
};

class SessionOverrides : public eng::EngineSystem {
public:
    SessionOverrides(bool hard, std::optional<int> only, std::optional<PracticeStart> practice)
        : hard_(hard), only_(only), practice_(practice) {}

    void SceneLoaded() override;
    void BeginFrame() override;

private:
    bool hard_;
    std::optional<int> only_;
    std::optional<PracticeStart> practice_;
};
