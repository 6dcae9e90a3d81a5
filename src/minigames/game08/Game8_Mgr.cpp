#include "minigames/game08/Game8_Mgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "minigames/game08/Game8_Monster.h"
#include "services/BG_Scroller.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

namespace {
// Room for every car of the pool, so recording a car never allocates during play.
constexpr std::size_t kListReserve = 20;

const std::string kHornClips[Game8_Mgr::kHorns] = {"Game8_Horn0", "Game8_Horn1", "Game8_Horn2"};
}  // namespace

void Game8_Mgr::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_ZUBO;
    if (m_gBackGround != nullptr) m_BG_Scroller = m_gBackGround->GetComponent<BG_Scroller>();
    GameBalance();
    m_MonsterList.reserve(kListReserve);
    if (auto* slider = m_tTimer->GetComponent<eng::Slider>()) {
        slider->SetMaxValue(kStageSeconds);
        slider->SetValue(kStageSeconds);
    }
    SubscribeTimeout();
    StartCount();
    StartRoutine(SoundHorn(kHornSeconds));
    StartRoutine(CreateMonster(m_fCreateSpeed));
}

void Game8_Mgr::GameBalance() {
    const Balance& band = kBalance.Current();
    m_fCreateSpeed = band.createSpeed;
    if (m_BG_Scroller != nullptr) m_BG_Scroller->SetBGSpeed(band.roadSpeed);
}

eng::Routine Game8_Mgr::CreateMonster(float fTime) {
    while (!m_bStopMonster) {
        SendWave();
        ++m_nCarScore;
        co_await eng::WaitSeconds{fTime};
    }
}

// A partial Fisher–Yates shuffle of the lanes: the wave's cars take different lanes, drawn
// uniformly, and the lane left over is free.
void Game8_Mgr::SendWave() {
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    if (pools == nullptr) return;
    for (int32_t i = 0; i < m_nMonsterCount; ++i) {
        eng::SceneObject* obj = pools->PopPool(kCarPool, nullptr);
        auto* car = obj != nullptr ? obj->GetComponent<Game8_Monster>() : nullptr;
        if (car == nullptr) return;
        m_nRandomIndex = eng::Random::Range(i, m_nMonsterCount + 1);
        std::swap(m_RandomArr[m_nRandomIndex], m_RandomArr[i]);
        car->SetInit(m_RandomArr[i]);
        obj->SetActive(true);
        Record(*car);
    }
}

void Game8_Mgr::Record(Game8_Monster& car) {
    if (std::find(m_MonsterList.begin(), m_MonsterList.end(), &car) == m_MonsterList.end()) {
        m_MonsterList.push_back(&car);
    }
}

eng::Routine Game8_Mgr::SoundHorn(float fTime) {
    for (;;) {
        co_await eng::WaitSeconds{fTime};
        if (nSoundIndex >= kHorns) nSoundIndex = 0;
        PlayEffect(kHornClips[nSoundIndex]);
        ++nSoundIndex;
    }
}

// Lasting out the time clears the stage: the waves end, every car on the road stands still
// (each car ever sent is listed, so none drives on over the cleared stage), the road stops.
void Game8_Mgr::TimerGameOver() {
    m_bStopMonster = true;
    for (Game8_Monster* car : m_MonsterList) car->m_bIsDead = true;
    if (m_BG_Scroller != nullptr) m_BG_Scroller->CoroutineAllStop();
    Clear(m_nCarScore * kPointsPerWave);
}
