/*
 * Builds the column of steps from the pools and judges each button press against the kind of the
 * next step. A right press hops the character up, lifts the camera and hides the step it left; a
 * wrong one drops it through a hole and loses the stage. The jump count doubles as the index of
 * the step under the character, so the next step is at the count plus one. m_bIsStop shuts out
 * presses during a hop, while Decided() covers a stage that is over.
 */
#include "minigames/game14/Game14_Mgr.h"

#include <string>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "kit/SceneKit.h"
#include "minigames/game14/Game14_BtnJump.h"
#include "minigames/game14/Game14_Hole.h"
#include "minigames/game14/Game14_Monster.h"
#include "minigames/game14/Game14_Player.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

namespace {

constexpr const char* kFootholdPaths[Game14_Mgr::kFootholdKinds] = {
    "Game/Game14/Game14_UI/Foothold0", "Game/Game14/Game14_UI/Foothold1", "Game/Game14/Game14_UI/Foothold2"};

// Gives null when there is no pool manager, so callers check the result before they use it.
eng::SceneObject* Take(const char* pool) {
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    return pools != nullptr ? pools->PopPool(pool, nullptr) : nullptr;
}

}  // namespace

void Game14_Mgr::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_YORRI;
    GameBalance();
    m_gMonsterList.clear();
    m_gBtnList.clear();
    StartRoutine(CreateMonster(0));
    if (auto* slider = m_tTimer->sceneObject().GetComponent<eng::Slider>()) {
        slider->SetMaxValue(kStageSeconds);
        slider->SetValue(kStageSeconds);
    }
    SubscribeTimeout();
    StartCount();
}

void Game14_Mgr::GameBalance() { m_nMonsterCount = kMonsterCounts.Current(); }

eng::Routine Game14_Mgr::CreateMonster(float fTime) {
    co_await eng::WaitSeconds{fTime};
    m_gMonsterList.reserve(static_cast<size_t>(m_nMonsterCount));
    m_gBtnList.reserve(static_cast<size_t>(m_nMonsterCount));
    for (int i = 0; i < m_nMonsterCount; ++i) PlaceStep(i);
    PlaceGoalFlag();
}

void Game14_Mgr::PlaceStep(int i) {
    eng::SceneObject* step = Take(kMonsterPool);
    eng::SceneObject* foothold = Take(kBtnPool);
    if (step == nullptr || foothold == nullptr) return;
    auto* stepScript = step->GetComponent<Game14_Monster>();
    // StepY(i) is 2.5 * i - 1.5: step 0 lies at -1.5, step 1 at 1.0 and step 16 at 38.5.
    stepScript->SetInit({0, StepY(i), 0});
    // One draw sets both the index BtnSelect compares and the picture the player reads; two draws
    // would let them disagree.
    m_nRandomIndex = eng::Random::Range(0, kFootholdKinds);
    stepScript->SetIndex(m_nRandomIndex);
    foothold->GetComponent<Game14_Monster>()->SetInit({0, FootholdY(i), 0});
    if (auto* renderer = foothold->GetComponent<eng::SpriteRenderer>()) {
        renderer->SetSprite(scenekit::Art(kFootholdPaths[m_nRandomIndex]));
    }
    foothold->SetActive(true);
    step->SetActive(true);
    // Both lists grow together, so an index means the same step in each; JumpTo relies on this to
    // hide a step with its foothold.
    m_gBtnList.push_back(foothold);
    m_gMonsterList.push_back(step);
}

void Game14_Mgr::PlaceGoalFlag() {
    if (m_gGoalFlag == nullptr || m_gMonsterList.empty()) return;
    const eng::Vec3 top = m_gMonsterList.back()->transform().position();
    m_gGoalFlag->transform().SetPosition(top + kGoalFlagOffset);
    m_gGoalFlag->SetActive(true);
}

// A press before the column exists, or once the character stands on the top step, has no
// next step to match and changes nothing; nor does one after the stage is decided, even when
// the jump lock has run out since.
void Game14_Mgr::BtnSelect(int nIndex) {
    if (Decided()) return;
    const size_t nextIndex = static_cast<size_t>(m_nPlayerJumpCount) + 1;
    // In a column of 7 the last press that counts comes at a jump count of 5, where nextIndex is
    // 6.
    if (nextIndex >= m_gMonsterList.size()) return;
    eng::SceneObject& next = *m_gMonsterList[nextIndex];
    if (m_bIsStop) return;
    const int due = next.GetComponent<Game14_Monster>()->m_BtnIndex;
    MarkButton(nIndex, nIndex == due ? Verdict::Right : Verdict::Wrong);
    if (nIndex == due) {
        JumpTo(next);
    } else {
        MarkButton(due, Verdict::Due);
        Fall();
    }
    // JumpTo has already raised the count: in a column of 7 the sixth right press makes it 6, and
    // 6 + 1 = 7 wins. A fall leaves the count alone, so a wrong press cannot get past this line.
    if (m_nMonsterCount != m_nPlayerJumpCount + 1) return;
    m_bIsStop = true;
    m_tTimer->m_bTimering = false;
    StartRoutine(Victory(kVictoryDelaySeconds));
}

void Game14_Mgr::MarkButton(int nIndex, Verdict verdict) const {
    eng::Transform& row = m_gBtn_Jump->transform();
    if (nIndex >= 0 && nIndex < row.childCount()) ActionFeedback::At(row.GetChild(nIndex)->sceneObject(), verdict);
}

void Game14_Mgr::JumpTo(eng::SceneObject& next) {
    PlayEffect("Game14_Jump");
    m_bIsStop = true;
    m_gPlayer->Jump({0, next.transform().localPosition().y + kStandHeight, 0});
    // The count still names the step being left; it may go up only after that step and its
    // foothold are hidden.
    m_gMonsterList[static_cast<size_t>(m_nPlayerJumpCount)]->SetActive(false);
    m_gBtnList[static_cast<size_t>(m_nPlayerJumpCount)]->SetActive(false);
    ++m_nPlayerJumpCount;
    if (eng::Camera* camera = eng::Camera::main()) {
        eng::Transform& t = camera->transform();
        // The target is measured from the camera's present height, so the jump lock must not be
        // shorter than the climb (both are 0.3 seconds), or a second hop would start mid-climb and
        // leave the camera low.
        eng::Tweens::MoveY(t, t.position().y + kStepPitch, kCameraClimbSeconds);
    }
    StartRoutine(JumpDelay(kJumpDelaySeconds));
}

void Game14_Mgr::Fall() {
    PlayEffect("Game14_Fall");
    m_bIsStop = true;
    m_gPlayer->Die();
    if (eng::SceneObject* hole = Take(kHolePool)) {
        hole->SetActive(true);
        // The count was not raised, so the hole opens at the step the character stands on, not at
        // the one it missed.
        const eng::Vec3 at = m_gMonsterList[static_cast<size_t>(m_nPlayerJumpCount)]->transform().localPosition();
        hole->GetComponent<Game14_Hole>()->SetInit(at);
    }
    if (auto* buttons = m_gBtn_Jump->GetComponent<Game14_BtnJump>()) buttons->SetInteractable(0, false);
    Lose();
}

eng::Routine Game14_Mgr::JumpDelay(float fTime) {
    co_await eng::WaitSeconds{fTime};
    m_bIsStop = false;
}

eng::Routine Game14_Mgr::Victory(float fTime) {
    co_await eng::WaitSeconds{fTime};
    Clear(ScoreFor(m_nMonsterCount));
}

void Game14_Mgr::TimerGameOver() {
    const size_t nextIndex = static_cast<size_t>(m_nPlayerJumpCount) + 1;
    // A timeout also shows which button was due, unless no next step exists.
    if (nextIndex < m_gMonsterList.size()) {
        MarkButton(m_gMonsterList[nextIndex]->GetComponent<Game14_Monster>()->m_BtnIndex, Verdict::Due);
    }
    Lose();
}
