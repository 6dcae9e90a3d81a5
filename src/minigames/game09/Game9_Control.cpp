/*
 * Runs the stage from the drawn column to its clear or loss. Start sets the count and the bar,
 * fills the column from the pools and opens the presses after a delay. Each press is judged
 * against the front of m_LGame9_Player; a right one takes that character off the list and sends it
 * running, and the character calls back into FillCheck later, which raises its bottle and tests
 * for the clear. Presses and fills therefore overlap, and the list can be empty while fills are
 * still due.
 */
#include "minigames/game09/Game9_Control.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

namespace {

void SetLive(eng::Button* button) {
    if (button != nullptr) button->SetInteractable(true);
}

}  // namespace

void Game9_Control::Awake() { Expose("GameStart", &Game9_Control::GameStart); }

// GameBalance has to run before CreatePlayer, which reads m_nEnemyCount for the column's length.
// The column already stands there during the delay, but m_bPlaying is still false, so SetBtn
// ignores presses until GameStart.
void Game9_Control::Start() {
    SubscribeTimeout();
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_NUBBI;
    if (m_gGrape_Fill != nullptr) m_rGrape_Fill = &eng::RectTransform::Of(*m_gGrape_Fill);
    if (m_gGlassbottle_Fill != nullptr) m_rPineapple_Fill = &eng::RectTransform::Of(*m_gGlassbottle_Fill);
    GameBalance();
    CreatePlayer();
    Invoke(&Game9_Control::GameStart, kStartDelay);
}

void Game9_Control::GameBalance() {
    const Balance& balance = kBalance.Current();
    m_nEnemyCount = balance.m_nEnemyCount;
    if (auto* slider = m_tTimer->sceneObject().GetComponent<eng::Slider>()) {
        slider->SetMaxValue(balance.fSeconds);
        slider->SetValue(balance.fSeconds);
    }
}

// A column of one kind could never be cleared (the other bottle's step would be 0), so the
// last character takes the missing kind when every draw before it came out the same.
void Game9_Control::CreatePlayer() {
    m_LGame9_Player.clear();
    m_LGame9_Player.reserve(static_cast<size_t>(m_nEnemyCount));
    int counts[2] = {0, 0};
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    for (int k = 0; k < m_nEnemyCount && pools != nullptr; ++k) {
        const Game9_Player::PLAYER_CHARACTER kind = DrawKind(k, counts);
        // The kind serves as an index here and in kPoolNames, so both rely on the enum values 0
        // and 1.
        ++counts[kind];
        m_strObjectPoolName = kPoolNames[kind];
        eng::SceneObject* obj = pools->PopPool(m_strObjectPoolName, nullptr);
        if (obj == nullptr) continue;
        obj->SetActive(true);
        obj->transform().SetPosition({0, static_cast<float>(k), 0});
        if (auto* renderer = obj->GetComponent<eng::SpriteRenderer>()) renderer->SetSortingOrder(m_nEnemyCount - k);
        auto* player = obj->GetComponent<Game9_Player>();
        player->m_sGame9_Control = this;
        player->m_eCharacter = kind;
        player->m_strObjectPoolName = m_strObjectPoolName;
        m_LGame9_Player.push_back(player);
    }
    // With 4 Nubbis and 6 Yorris the steps are 364 / 4 = 91 and 364 / 6 = 60, which add up to 364
    // and 360, both past kFillFull. The test for 0 keeps the division from failing.
    m_nGrapeFillSize = counts[Game9_Player::CHARACTER_NUBBI] > 0 ? kFillTop / counts[Game9_Player::CHARACTER_NUBBI] : 0;
    m_nGlassbottleFillSize =
        counts[Game9_Player::CHARACTER_YORRI] > 0 ? kFillTop / counts[Game9_Player::CHARACTER_YORRI] : 0;
}

Game9_Player::PLAYER_CHARACTER Game9_Control::DrawKind(int k, const int (&counts)[2]) const {
    // In a column of 10 with nine Nubbis drawn, k = 9 finds no Yorri counted and returns one. A
    // column of one skips this and is left to the draw.
    if (k == m_nEnemyCount - 1 && k > 0) {
        if (counts[Game9_Player::CHARACTER_NUBBI] == 0) return Game9_Player::CHARACTER_NUBBI;
        if (counts[Game9_Player::CHARACTER_YORRI] == 0) return Game9_Player::CHARACTER_YORRI;
    }
    return eng::Random::Range(0, 2) == 1 ? Game9_Player::CHARACTER_YORRI : Game9_Player::CHARACTER_NUBBI;
}

void Game9_Control::GameStart() {
    m_bPlaying = true;
    SetLive(m_sGrapeBtn);
    SetLive(m_sPineappleBtn);
    StartCount();
}

void Game9_Control::SetBtn(int nCharacter) {
    // After the last right press the list is empty while the stage is still undecided, so a
    // further press must stop here before front() is read.
    if (!m_bPlaying || Decided() || m_LGame9_Player.empty()) return;
    Game9_Player* front = m_LGame9_Player.front();
    if (nCharacter != front->m_eCharacter) {
        front->ShowMiss();
        MarkPress(nCharacter, Verdict::Wrong);
        MarkPress(front->m_eCharacter, Verdict::Due);
        Lose();
        return;
    }
    MarkPress(nCharacter, Verdict::Right);
    front->SetMove();
    // The runner leaves the list before StepDown, so the indexes there are already the new places
    // and its own run is not killed.
    m_LGame9_Player.erase(m_LGame9_Player.begin());
    StepDown();
}

void Game9_Control::MarkPress(int nCharacter, Verdict verdict) const {
    const eng::Button* button = nCharacter == Game9_Player::CHARACTER_NUBBI ? m_sGrapeBtn : m_sPineappleBtn;
    if (button != nullptr) ActionFeedback::At(button->sceneObject(), verdict);
}

// Each remaining character walks to its new place in the column. A step still under way is
// replaced, so quick presses never leave the column between places.
void Game9_Control::StepDown() {
    for (size_t place = 0; place < m_LGame9_Player.size(); ++place) {
        eng::Transform& t = m_LGame9_Player[place]->transform();
        eng::Tweens::Kill(t);
        eng::Tweens::MoveY(t, static_cast<float>(place), kStepSeconds);
    }
}

void Game9_Control::FillCheck(Game9_Player::PLAYER_CHARACTER eCharacter) {
    PlayEffect("Game9_Fill");
    const bool yorri = eCharacter == Game9_Player::CHARACTER_YORRI;
    // The Yorri bottle goes by two names: m_rPineapple_Fill is its rectangle and
    // m_nGlassbottleFillSize its step.
    if (eng::RectTransform* fill = yorri ? m_rPineapple_Fill : m_rGrape_Fill) {
        Raise(*fill, yorri ? m_nGlassbottleFillSize : m_nGrapeFillSize);
    }
    if (m_rGrape_Fill == nullptr || m_rPineapple_Fill == nullptr) return;
    const bool full = m_rGrape_Fill->sizeDelta().y >= kFillFull && m_rPineapple_Fill->sizeDelta().y >= kFillFull;
    // A stage already lost (a wrong press or the timeout before this last fill) stays lost.
    if (full) Clear(0);
}

void Game9_Control::Raise(eng::RectTransform& fill, int step) {
    const eng::Vec2 size = fill.sizeDelta();
    // The height is tested before the step is added and the sum is not clamped.
    if (size.y < kFillTop) fill.SetSizeDelta({size.x, size.y + static_cast<float>(step)});
}

// Presses stop with the loss too: a late right press would send one more character running.
void Game9_Control::TimerGameOver() {
    if (!m_LGame9_Player.empty()) MarkPress(m_LGame9_Player.front()->m_eCharacter, Verdict::Due);
    Lose();
}
