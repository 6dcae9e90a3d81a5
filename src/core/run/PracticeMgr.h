#pragma once
// Practice: one mini-game played again and again at a band the player picks, outside any
// run. The mini-game reports through ScenesMgr::GameOver as in a run and knows nothing of
// practice; GameOver hands the outcome here, which keeps the practice records and asks the
// scene's result view to offer again, harder and back. Nothing of the save record changes:
// no coins, levels, hearts, bests, leaderboard post or interstitial.
#include <array>
#include <string>

#include "core/Singleton.h"
#include "core/run/PracticeResultView.h"

class PracticeMgr : public Singleton<PracticeMgr> {
public:
    // The four stage bands, played as at these stages, and hard after them: a stage inside each
    // band, not its first, which one mini-game plays as a spike of its hardest row.
    static constexpr std::array kBandStages{1, 11, 21, 30};
    static constexpr int kHardBand = static_cast<int>(kBandStages.size());
    static constexpr int kToyGame = -1;

    bool m_bActive = false;
    int m_nGame = kToyGame;
    int m_nBand = 0;
    bool m_bHardOpen = false;  // hard may be chosen (unlocked, or opened for the session)
    std::string m_sScene;
    int m_nTries = 0;
    PracticeTry m_LastTry;
    // Set when practice ends; the menu opens on the practice grid and clears it.
    bool m_bGridOnMenu = false;

    // Starts practising mini-game `game` at `band`, or the toy of that scene (no outcome
    // kept): loads its scene behind the fade.
    void Begin(int game, int band, bool hardOpen);
    void BeginToy(const std::string& scene);
    // After a try (or from the pause panel): the same again, one band harder, or back to
    // the menu's practice grid. Ignored while a scene change runs.
    void Again();
    void Harder();
    void Back();
    bool CanGoHarder() const;
    bool toy() const { return m_nGame == kToyGame; }

    // Called by ScenesMgr::GameOver for the one outcome of a practice try.
    void Outcome(bool bDie, int nGameScore, int elapsedMs);

protected:
    void Awake() override;

private:
    bool Leave(const std::string& scene);
    void LoadTry();
};
