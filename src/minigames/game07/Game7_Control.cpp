/*
 * Sets the stage's enemy count and time, counts the hits down and settles the result. Awake draws
 * the balance first, because the pool is then given the count, and starts the timer after a delay.
 * From there either SetEnemyDie brings the count to zero or the timeout loses the stage.
 */
#include "minigames/game07/Game7_Control.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "kit/ActionFeedback.h"
#include "minigames/game07/Enemy_Guide_ObjectPool.h"
#include "minigames/game07/Game7_Enemy.h"
#include "minigames/game07/Game7_Player.h"

void Game7_Control::Awake() {
    Expose("StartTimer", &Game7_Control::StartTimer);
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_ZUBO;
    GameBalance();
    if (Enemy_Guide_ObjectPool* pool = Enemy_Guide_ObjectPool::Instance()) pool->m_iEnemyCount = m_nEnemyCount;
    SubscribeTimeout();
    Invoke(&Game7_Control::StartTimer, kStartDelay);
}

void Game7_Control::GameBalance() {
    const Game7Balance& row = kBalance.Current(kGame7Bands);
    // The upper bound is excluded: the row {4, 6, 6.0f} gives 4 or 5 enemies in 6 seconds, {9, 10,
    // 4.0f} gives 9 in 4.
    m_nEnemyCount = eng::Random::Range(row.enemiesFrom, row.enemiesBelow);
    if (auto* slider = m_tTimer->sceneObject().GetComponent<eng::Slider>()) {
        slider->SetMaxValue(row.seconds);
        slider->SetValue(row.seconds);
    }
}

// A stage cleared inside its first second keeps its bar still.
void Game7_Control::StartTimer() { StartCount(); }

// The enemies still flying at the timeout are what was left to tap.
void Game7_Control::TimerGameOver() {
    for (const Game7_Enemy* enemy : eng::FindObjectsOfType<Game7_Enemy>()) {
        ActionFeedback::At(enemy->sceneObject(), Verdict::Due);
    }
    Lose();
}

void Game7_Control::SetEnemyDie() {
    // With 4 enemies the first three hits leave 3, 2 and 1 and return before Decide is called; the
    // fourth reaches 0 and asks it.
    if (--m_nEnemyCount > 0 || !Decide(false)) return;
    if (auto* player = m_gGame7_Player != nullptr ? m_gGame7_Player->GetComponent<Game7_Player>() : nullptr) {
        player->GameEnd();
    }
    StartRoutine(ReportAfter(false, kClearDelay));
}

bool Game7_Control::TouchTakenThisFrame() const { return m_nHitFrame == eng::Time::frameCount(); }

void Game7_Control::TakeTouchThisFrame() { m_nHitFrame = eng::Time::frameCount(); }
