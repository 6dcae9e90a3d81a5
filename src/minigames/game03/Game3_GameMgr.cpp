/*
 * Drives the stage by polling flags each frame: m_bIsDead on the newest monster asks for the next
 * one, and m_bIsDead on the player freezes the slide and ends the sending. MonsterScript holds the
 * newest monster and m_fMonPosY the lift for the next, so the two advance together. CreateMonster
 * sends the first monster and starts the count; SendNextMonster handles those that follow.
 */
#include "minigames/game03/Game3_GameMgr.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "minigames/game03/Game3_Monster.h"
#include "minigames/game03/Game3_Player.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

void Game3_GameMgr::Awake() { Expose("GameStart", &Game3_GameMgr::GameStart); }

void Game3_GameMgr::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_FIPPA;
    StartRoutine(CreateMonster(kFirstMonsterDelay));
    if (auto* slider = m_tTimer->GetComponent<eng::Slider>()) {
        slider->SetMaxValue(kStageSeconds);
        slider->SetValue(kStageSeconds);
    }
    Invoke(&Game3_GameMgr::GameStart, kTimerSoundDelay);
}

void Game3_GameMgr::GameStart() { PlayEffect("Game_Timer_Start"); }

Game3_Monster* Game3_GameMgr::TakeMonster() {
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    eng::SceneObject* monster = pools != nullptr ? pools->PopPool(kMonsterPool, nullptr) : nullptr;
    return monster != nullptr ? monster->GetComponent<Game3_Monster>() : nullptr;
}

eng::Routine Game3_GameMgr::CreateMonster(float fTime) {
    co_await eng::WaitSeconds{fTime};
    MonsterScript = TakeMonster();
    if (MonsterScript != nullptr) {
        MonsterScript->SetInit();
        m_fMonPosY = MonsterScript->Height();
        MonsterScript->sceneObject().SetActive(true);
    }
    SetTimer(true);
    SubscribeTimeout();
}

void Game3_GameMgr::Update() {
    if (m_PlayerScript->m_bIsDead) {
        if (MonsterScript != nullptr) MonsterScript->m_bIsStop = true;
        return;
    }
    // An arrival while the timer is not counting keeps its flag and is answered once the count
    // runs.
    if (MonsterScript != nullptr && MonsterScript->m_bIsDead && m_tTimer->m_bTimering) SendNextMonster();
}

void Game3_GameMgr::SendNextMonster() {
    MonsterScript->m_bIsDead = false;
    Game3_Monster* next = TakeMonster();
    if (next == nullptr) return;
    MonsterScript = next;
    next->SetInit();
    // SetInit puts the monster back at the base height, so the lift has to be added after it. With
    // monsters 1 unit high, the second is lifted by 1 and the third by 2.
    next->AddPosY(m_fMonPosY);
    m_fMonPosY += next->Height();
    next->sceneObject().SetActive(true);
    ++m_nCount;
    if (m_nCount >= kCameraRisesFrom) RiseCamera(*next);
}

void Game3_GameMgr::RiseCamera(const Game3_Monster& monster) {
    eng::Camera* camera = eng::Camera::main();
    const auto* box = monster.GetComponent<eng::BoxCollider2D>();
    if (camera == nullptr || box == nullptr) return;
    eng::Transform& t = camera->transform();
    eng::Tweens::MoveY(t, t.position().y + box->bounds().height, kCameraRiseSeconds);
}

void Game3_GameMgr::TimerGameOver() {
    if (MonsterScript != nullptr) MonsterScript->m_bIsStop = true;
    m_PlayerScript->SetEnabled(false);
    // The first monster is not in m_nCount: five monsters sent make a count of 4 and a score of
    // 20.
    Clear(m_nCount * kPointsPerMonster);
}
