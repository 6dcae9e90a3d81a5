/*
 * Plays out the result of one stage and then decides where the run goes. SetDie reads the outcome
 * from DataMgr, sets the texts and hearts, and either takes a heart or starts Count, which adds
 * the points. It also schedules SceneChange, which goes on to the next stage while a heart is left
 * and otherwise calls JsonCheck before opening the end-of-run panel. DataMgr carries the state
 * between these steps, so the heart and the score have to be settled before SceneChange runs.
 */
#include "ui/gameover/GameOver_Heart.h"

#include <string>

#include "core/Saturating.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/TodayRun.h"
#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "online/AdsMgr.h"
#include "online/GameServiceMgr.h"
#include "services/SoundMgr.h"
#include "ui/gameover/UI_GameOver.h"
#include "ui/gameover/UI_GameOver_FadeInOut.h"
#include "ui/settings/LazyPanel.h"

// Each child is looked up only if it exists; a missing one leaves its pointer null, and the code
// using these pointers checks for that.
void GameOver_Heart::Awake() {
    eng::Transform& panel = transform();
    if (panel.childCount() > 0) m_tText = panel.GetChild(0)->sceneObject().GetComponent<eng::Text>();
    if (panel.childCount() > 1) m_tHeart = panel.GetChild(1);
    if (panel.childCount() > 2) m_tStage = panel.GetChild(2)->sceneObject().GetComponent<eng::Text>();
    if (panel.childCount() > 3) m_tCoins = panel.GetChild(3)->sceneObject().GetComponent<eng::Text>();
    Expose("SceneChange", &GameOver_Heart::SceneChange);
}

// Returns the first child of a heart slot, the part that is hidden or faded. An index outside the
// slots gives null, which covers the -1 SetDie passes when no hearts are left.
eng::SceneObject* GameOver_Heart::FilledHeart(int slot) const {
    if (m_tHeart == nullptr || slot < 0 || slot >= m_tHeart->childCount()) return nullptr;
    eng::Transform* heart = m_tHeart->GetChild(slot);
    return heart->childCount() > 0 ? &heart->GetChild(0)->sceneObject() : nullptr;
}

void GameOver_Heart::HideLostHearts(int hearts) {
    for (int slot = hearts; slot < kHeartSlots; ++slot) {
        if (eng::SceneObject* filled = FilledHeart(slot)) filled->SetActive(false);
    }
}

void GameOver_Heart::ShowScore(int score) {
    if (m_tText != nullptr) m_tText->SetText(std::to_string(score));
}

void GameOver_Heart::SetDie() {
    DataMgr* data = DataMgr::Instance();
    if (data == nullptr) return;
    // Copied before the loss is taken off, because the hearts drawn are those held during the
    // stage. With 2 hearts and a loss, slot 2 is hidden at once, slot 1 fades out, and m_nHeart
    // drops to 1.
    const int hearts = data->m_nHeart;
    // A clear says so: the stage cleared and the coins it just paid, not only the loss's
    // scene without its lost heart.
    const std::string stage = std::to_string(data->m_nStage);
    if (m_tStage != nullptr) m_tStage->SetText(Tr(data->m_bDie ? "gameover.stage" : "gameover.stage_clear", {stage}));
    if (m_tCoins != nullptr) {
        m_tCoins->sceneObject().SetActive(!data->m_bDie && data->m_nCoinsEarned > 0);
        m_tCoins->SetText(Tr("gameover.coins", {std::to_string(data->m_nCoinsEarned)}));
    }
    HideLostHearts(hearts);
    if (data->m_bDie) {
        if (eng::SceneObject* filled = FilledHeart(hearts - 1)) {
            if (auto* fade = filled->GetComponent<UI_GameOver_FadeInOut>()) fade->FadeOut(kHeartFadeSeconds);
        }
        PlayEffect("GameOver_Lose");
        if (data->m_nHeart >= 1) data->m_nHeart -= 1;
        ShowScore(data->m_nScore);
    } else {
        PlayEffect("GameOver_Win");
        m_nRandomIndex = eng::Random::Range(kRandomBonusMin, kRandomBonusMax + 1);
        // With 20 added points on stage 4 this gives 20 + 40 = 60; a random bonus of 30 then lifts
        // a score of 100 to a target of 190.
        m_nStageCount += data->m_nAddScore + kPointsPerStage * data->m_nStage;
        const float current = static_cast<float>(data->m_nScore);
        const int target = SaturatingAdd(data->m_nScore, SaturatingAdd(m_nStageCount, m_nRandomIndex));
        StartRoutine(Count(static_cast<float>(target), current));
    }
    // Runs for wins and losses alike. The delay has to stay longer than kCountSeconds, since Count
    // stores the new score only when it finishes.
    Invoke(&GameOver_Heart::SceneChange, kMoveOnSeconds);
}

eng::Routine GameOver_Heart::Count(float target, float current) {
    // The speed follows from the gap, so small and large gains take the same time: 100 to 190 in
    // 0.5 s is 180 points per second. If the score is already saturated, target equals current and
    // the loop is skipped.
    const float rate = (target - current) / kCountSeconds;
    while (current < target) {
        current += rate * eng::Time::deltaTime();
        ShowScore(SaturatingInt(current));
        co_await eng::NextFrame{};
    }
    PlayEffect("GameOver_Score");
    ShowScore(SaturatingInt(target));
    if (DataMgr* data = DataMgr::Instance()) {
        // Summed again from the integers instead of taken from the float target, so float rounding
        // in the animation does not reach the stored score.
        data->m_nScore = SaturatingAdd(data->m_nScore, SaturatingAdd(m_nRandomIndex, m_nStageCount));
    }
}

void GameOver_Heart::SceneChange() {
    SoundMgr* sound = SoundMgr::Instance();
    if (sound != nullptr && !sound->m_bBGM) sound->BGMAudio->SetMute(false);
    DataMgr* data = DataMgr::Instance();
    if (data == nullptr) return;
    // SetDie has already taken the lost heart, so zero here means the last one is gone. A run that
    // entered the stage with 1 heart and lost ends now.
    if (data->m_nHeart != 0) {
        // Tested before the stage number goes up, so the ad follows stages 5, 10 and 15; after the
        // increment it would follow 4, 9 and 14.
        if (data->m_nStage % kInterstitialEvery == 0) {
            if (AdsMgr* ads = AdsMgr::Instance()) ads->ShowInterstitialAd();
        }
        data->m_nStage = SaturatingAdd(data->m_nStage, 1);
        if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->MiniGameSceneChange();
        return;
    }
    JsonCheck();
    // The end-of-run frame shows the score under its ribbon; this panel's own score would
    // stand behind that ribbon.
    if (m_tText != nullptr) m_tText->sceneObject().SetActive(false);
    if (m_gGameOver == nullptr) return;
    // Built first, so the panel knows of a new best as it opens.
    LazyPanel::Build(*m_gGameOver);
    if (auto* panel = m_gGameOver->GetComponent<UI_GameOver>()) panel->m_bNewBest = m_bNewBest;
    LazyPanel::Open(*m_gGameOver);
}

void GameOver_Heart::JsonCheck() {
    DataMgr* data = DataMgr::Instance();
    JsonMgr* json = JsonMgr::Instance();
    // An assisted run leaves here, so it neither changes the records nor gets reported, and
    // m_bNewBest keeps its value.
    if (data == nullptr || json == nullptr || data->m_bAssisted) return;
    auto& best = json->m_GameSetting.m_nUserData;
    bool changed = false;
    if (best[1] < data->m_nStage) {
        best[1] = data->m_nStage;
        changed = true;
    }
    // The badge stands beside the score: a stage record alone (a first run scoring nothing)
    // is no new best score.
    m_bNewBest = best[2] < data->m_nScore;
    // Against a best of stage 7 and 500 points, a run ending on stage 8 with 450 saves the stage
    // but shows no badge. Equalling a record changes nothing.
    if (m_bNewBest) {
        best[2] = data->m_nScore;
        changed = true;
    }
    if (changed) json->Save();
    // Separate from the records above: a scored daily run is reported even when it beats neither
    // of them.
    if (GameServiceMgr* services = GameServiceMgr::Instance(); services != nullptr && TodayRun::Scored()) {
        services->ReportToday(TodayRun::Day(), data->m_nStage, data->m_nScore);
    }
}
