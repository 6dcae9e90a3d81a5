#pragma once
// Builds scene "GameOver": every stage of a run ends here (a pot of water over a camp fire at
// dusk; on a loss the character falls in).
inline constexpr const char* kGameOverSceneName = "GameOver";

// Names of the end-of-run panel's buttons (what a finger, or the autoplayer, taps).
inline constexpr const char* kGameOverPanelName = "GameOver_Panel";
inline constexpr const char* kRestartButtonName = "Btn_ReStart";
inline constexpr const char* kHomeButtonName = "Btn_Home";
inline constexpr const char* kContinueButtonName = "Btn_Continue";
// The sticker the panel pops when the run set a new best stage or score.
inline constexpr const char* kNewBestName = "NewBest";

void BuildGameOverScene();
