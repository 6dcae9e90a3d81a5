/*
 * Sets the stage up and feeds stones into it. Start reads the wave size and fills the time slider,
 * and a second later GameStart launches the wave routines and the countdown. The wave size must be
 * set before that, since each routine reads it only when its wait is over.
 */
#include "minigames/game01/Game1_AvoidBullet_Mgr.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "minigames/game01/Game1_Monster_Bullet.h"
#include "services/ObjectPoolMgr.h"

void Game1_AvoidBullet_Mgr::Awake() { Expose("GameStart", &Game1_AvoidBullet_Mgr::GameStart); }

void Game1_AvoidBullet_Mgr::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_YORRI;
    GameBalance();
    SubscribeTimeout();
    if (auto* slider = m_tTimer->GetComponent<eng::Slider>()) {
        slider->SetMaxValue(kStageSeconds);
        slider->SetValue(kStageSeconds);
    }
    Invoke(&Game1_AvoidBullet_Mgr::GameStart, kStartDelay);
}

void Game1_AvoidBullet_Mgr::GameBalance() { m_nMonsterCount = kMonsterCount.Current(); }

void Game1_AvoidBullet_Mgr::GameStart() {
    // The waits are 0, 2, 4 and 6 s. Stones re-enter by themselves, so waves add up: at 3 a wave,
    // 12 fly after the last.
    for (int i = 0; i < kWaves; ++i) StartRoutine(CreateMonster(static_cast<float>(i) * kWaveInterval));
    StartCount();
}

eng::Routine Game1_AvoidBullet_Mgr::CreateMonster(float fTime) {
    co_await eng::WaitSeconds{fTime};
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    if (pools == nullptr) co_return;
    for (int i = 0; i < m_nMonsterCount; ++i) {
        eng::SceneObject* stone = pools->PopPool(kStonePool, nullptr);
        // An empty result ends this wave only; the later ones still try.
        if (stone == nullptr) co_return;
        // Woken first: a stone measures the view on its first activation.
        stone->SetActive(true);
        if (auto* bullet = stone->GetComponent<Game1_Monster_Bullet>()) bullet->SetInit();
    }
}

void Game1_AvoidBullet_Mgr::TimerGameOver() { Lose(); }
