#pragma once
// The state of one run: stage, hearts, score, difficulty, the last outcome and the character
// the game-over scene shows. Lives for the whole process.
#include <set>

#include "core/Singleton.h"

class DataMgr : public Singleton<DataMgr> {
public:
    enum CHARACTER {
        CHARACTER_ZUBO = 0,
        CHARACTER_KEMLO = 1,
        CHARACTER_NUBBI = 2,
        CHARACTER_FIPPA = 3,
        CHARACTER_YORRI = 4,
    };

    int m_nStage = 1;
    int m_nHeart = 3;
    int m_nAddScore = 0;
    int m_nScore = 0;
    int m_nScene = 0;
    // Coins the last stage's clear paid (0 after a loss): the between-stages scene shows them.
    int m_nCoinsEarned = 0;
    bool m_bDie = false;
    bool m_bDifficulty = false;
    bool m_bReward = false;
    // The run was played, for some stretch, at an assist speed: its end says so, and its
    // stage and score do not become the bests the leaderboards are posted.
    bool m_bAssisted = false;
    CHARACTER m_eCharacterName = CHARACTER_ZUBO;
    // The run began before the save recorded the first-run cards as seen: each mini-game
    // opens with its card once in it (m_lCardShown lists those shown).
    bool m_bFirstRun = false;
    std::set<int> m_lCardShown;

    static constexpr int kStartHearts = 3;
    static constexpr int kTopRateStage = 30;  // from here on (or on hard) clears pay the top rate
    static constexpr int kBasePoints = 100;
    static constexpr int kTopBasePoints = 400;

    // A new run: stage 1, full hearts, no score, and whether it is the first run.
    void SetInit();
    void SetDie(bool bDie, int nGameScore);
    void SetContinue();
    void JsonCheck();
    bool TopRate() const { return m_nStage >= kTopRateStage || m_bDifficulty; }

protected:
    void Awake() override;
};
