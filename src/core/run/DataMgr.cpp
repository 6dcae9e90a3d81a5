/*
 * Carries a run from stage to stage: SetInit resets it, SetDie takes an outcome and pays a clear
 * through JsonCheck, and SetContinue moves on to the next stage. Coins and points depend on
 * m_nStage, so the outcome has to be taken before SetContinue raises it.
 */
#include "core/run/DataMgr.h"

#include "core/Saturating.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "core/save/PlayerSettings.h"

namespace {
// Coin reward of a clear: the top rate, else 5 per started band of ten stages.
constexpr int kTopCoinReward = 20;
constexpr int kCoinsPerBand = 5;
constexpr int kStagesPerBand = 10;
constexpr int kClearsPerLevel = 3;  // level L is left after 3·L clears
}  // namespace

void DataMgr::Awake() { eng::DontDestroyOnLoad(&sceneObject()); }

void DataMgr::SetInit() {
    m_bReward = false;
    m_bAssisted = PlayerSettings::Current().assisted();
    m_nScore = 0;
    m_nStage = 1;
    m_nHeart = kStartHearts;
    JsonMgr* json = JsonMgr::Instance();
    m_bFirstRun = json != nullptr && !json->m_GameSetting.m_bTutorial[0];
    m_lCardShown.clear();
}

void DataMgr::SetDie(bool bDie, int nGameScore) {
    // JsonCheck reads this flag, so it is set first; after a loss no coins are paid and the save
    // is not written.
    m_bDie = bDie;
    JsonCheck();
    if (!bDie) m_nAddScore = nGameScore + (TopRate() ? kTopBasePoints : kBasePoints);
}

void DataMgr::SetContinue() {
    m_bReward = true;
    m_nHeart = kStartHearts;
    m_nStage = SaturatingAdd(m_nStage, 1);
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->MiniGameSceneChange();
}

void DataMgr::JsonCheck() {
    m_nCoinsEarned = 0;
    if (m_bDie) return;
    JsonMgr* json = JsonMgr::Instance();
    if (json == nullptr) return;
    GameSetting& save = json->m_GameSetting;
    // Below the top rate, stages 1 to 9 pay 5, 10 to 19 pay 10 and 20 to 29 pay 15.
    const int reward = TopRate() ? kTopCoinReward : kCoinsPerBand * (m_nStage / kStagesPerBand + 1);
    save.m_nUserData[0] = SaturatingAdd(save.m_nUserData[0], reward);
    m_nCoinsEarned = reward;
    const int g = m_nScene;
    if (g >= 0 && g < static_cast<int>(save.m_lGameLevelCount.size())) {
        save.m_lGameLevelCount[g] = SaturatingAdd(save.m_lGameLevelCount[g], 1);
        // The top level keeps counting clears instead of rising past where its goal fits.
        if (save.m_lGameLevel[g] < GameSetting::kMaxLevel &&
            save.m_lGameLevelCount[g] >= kClearsPerLevel * save.m_lGameLevel[g]) {
            // The count restarts with each level: 3 clears leave level 1, then 6 more leave level
            // 2.
            save.m_lGameLevelCount[g] = 0;
            save.m_lGameLevel[g] += 1;
        }
    }
    json->Save();
}
