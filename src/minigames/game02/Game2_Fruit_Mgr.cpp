/*
 * Runs the stage from the parade to the verdict. Start sets the balance, lays out the answer
 * places and, after the reveal, schedules one CreateFruit a second, each adding its kind to the
 * back of m_nFruitOrder. BtnSelect compares a press with the front of that queue and pops it when
 * right, while m_nFruitCountCheck counts the right presses and so gives the next answer place. A
 * wrong press or the timeout shows the fruit that was due.
 */
#include "minigames/game02/Game2_Fruit_Mgr.h"

#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "kit/ActionFeedback.h"
#include "minigames/game02/Game2_Btn_Fruit.h"
#include "minigames/game02/Game2_Fruit.h"
#include "services/CameraExtents.h"
#include "services/SoundMgr.h"

Game2_Fruit_Mgr::Balance Game2_Fruit_Mgr::BalanceFor(int stage, bool hard) {
    const int band = StageBand(stage, hard, kBands);
    Balance b = kBalance[band];
    // The table holds 0 as the pace of the easier bands, so it has to be filled in here; stage 13
    // gets 1 - 0.05 * 3 = 0.85. The hardest band keeps its own 0.6.
    if (band != kHardestBand) b.fruitSpeed = StageSpeed(stage);
    return b;
}

void Game2_Fruit_Mgr::GameBalance() {
    const RunStage run = CurrentRunStage();
    const Balance b = BalanceFor(run.stage, run.hard);
    m_nFruitCount = b.fruitCount;
    m_nFruitStartSize = b.startSize;
    m_fFruitSpeed = b.fruitSpeed;
}

void Game2_Fruit_Mgr::Awake() {
    Expose("CreateFruit", &Game2_Fruit_Mgr::CreateFruit);
    Expose("StartTimer", &Game2_Fruit_Mgr::StartTimer);
}

void Game2_Fruit_Mgr::Start() {
    // Comes first because ShowAnswerSlots needs the fruit count and the row shift it sets.
    GameBalance();
    m_tTimer->m_bTimering = false;
    m_vParentCenter = MainCameraHalfExtents();
    SubscribeTimeout();
    ShowAnswerSlots();
    StartRoutine(stagekit::AfterReveal([this] { StartParade(); }));
}

// The whole stage is the parade, so it waits for the scene to be in view.
void Game2_Fruit_Mgr::StartParade() {
    for (int i = 0; i < m_nFruitCount; ++i) Invoke(&Game2_Fruit_Mgr::CreateFruit, static_cast<float>(i));
    // With 3 fruits at pace 0.95 this is 2.55 s: the last fruit entered at 2 s and ends its ride
    // at 2.95 s. The pace stays above 0.4, so the whole order is queued before the buttons come
    // alive.
    SetButtonsInteractable(AnswerDelay(), true);
    Invoke(&Game2_Fruit_Mgr::StartTimer, AnswerDelay());
}

void Game2_Fruit_Mgr::CreateFruit() {
    PlayEffect("Game2_Fruit");
    // Each draw is independent, so a kind can come twice in a row.
    const int kind = eng::Random::Range(0, static_cast<int>(m_gFruit.size()));
    eng::SceneObject* fruit =
        eng::Instantiate(m_gFruit[kind], {m_vParentCenter.x + kEnterBeyondEdge, kParadeY, 0}, eng::Quat::Identity());
    fruit->transform().SetLocalScale({kFruitScale, kFruitScale, 0});
    if (auto* sprite = fruit->GetComponent<eng::SpriteRenderer>()) sprite->SetSortingOrder(kFruitSortingOrder);
    fruit->AddComponent<Game2_Fruit>()->Init(m_fFruitSpeed);
    m_nFruitOrder.push_back(kind);
    // Right presses leave the queue, so those counted plus those still queued are the fruits sent
    // so far; the third fruit with none answered gives 0 + 3 - 1 = 2.
    CountFruitIn(m_nFruitCountCheck + static_cast<int>(m_nFruitOrder.size()) - 1);
}

// The fruit's place in the answer row shows its number as it rides in: the same kind twice
// in a row lights two places, not one.
void Game2_Fruit_Mgr::CountFruitIn(int iCountIndex) {
    if (m_gAnswerSlots == nullptr || iCountIndex >= m_gAnswerSlots->transform().childCount()) return;
    eng::Transform* count = m_gAnswerSlots->transform().GetChild(iCountIndex)->FindChild(kSlotCountName);
    if (count == nullptr) return;
    count->sceneObject().SetActive(true);
    count->SetLocalScale({0, 0, 1});
    eng::Tweens::Scale(*count, 1.0f, kSlotCountPop).SetEase(eng::Ease::OutBack);
}

void Game2_Fruit_Mgr::StartTimer() { StartCount(); }

void Game2_Fruit_Mgr::BtnSelect(int iIndex) {
    // An empty queue has no front to compare with.
    if (Decided() || m_nFruitOrder.empty()) return;
    eng::SceneObject& pressed = m_gBtn_Fruit->transform().GetChild(iIndex)->sceneObject();
    if (iIndex != m_nFruitOrder.front()) {
        ActionFeedback::At(pressed, Verdict::Wrong);
        // Reads the front of the queue, which a wrong press leaves in place.
        ShowDueFruit();
        PlayEffect("Fail");
        SetButtonsInteractable(0, false);
        Decide(true);
        StartRoutine(GameOver(true, kReportDelay));
        return;
    }
    ActionFeedback::At(pressed, Verdict::Right);
    // Must run before the count goes up: the old count is the index of the place this icon flies
    // to.
    BtnSelectFruit(iIndex, m_nFruitCountCheck);
    m_nFruitOrder.pop_front();
    ++m_nFruitCountCheck;
    if (m_nFruitCountCheck < m_nFruitCount) {
        PlayEffect("Btn_Game_Select0");
        return;
    }
    PlayEffect("Clear");
    Decide(false);
    StartRoutine(GameOver(false, kReportDelay));
}

// The icon starts on its button, behind the other interface elements, and rises to its place.
void Game2_Fruit_Mgr::BtnSelectFruit(int iBtnIndex, int iCountIndex) {
    eng::SceneObject* icon = eng::Instantiate(m_gFruit_Select[iBtnIndex]);
    // Hidden until it has its parent, scale and starting point, so it is not seen anywhere else
    // first.
    icon->SetActive(false);
    eng::Transform& t = icon->transform();
    t.SetParent(&m_gCanvs->transform(), true);
    t.SetAsFirstSibling();
    t.SetLocalScale({1, 1, 0});
    const eng::Transform& row = m_gBtn_Fruit->transform();
    const float startY = row.localPosition().y;
    // The x is local to the row and the y to the canvas; they fit together because the row sits at
    // x 0 in the canvas.
    t.SetLocalPosition({row.GetChild(iBtnIndex)->localPosition().x, startY, 0});
    icon->SetActive(true);
    const eng::Vec2 place = AnswerPlace(iCountIndex);
    eng::Tweens::LocalMove(t, {place.x, place.y, 0}, kIconFlight).SetEase(eng::Ease::Linear);
}

// Place i of the answer row, in the canvas: above button i, shifted so the places in play
// are centred over the row.
eng::Vec2 Game2_Fruit_Mgr::AnswerPlace(int iCountIndex) const {
    const eng::Transform& row = m_gBtn_Fruit->transform();
    // Three fruits have a shift of -200, so the button positions -400, -200 and 0 become -200, 0
    // and 200. Both the empty places and the flying icons use this, so an icon lands on its place.
    return {row.GetChild(iCountIndex)->localPosition().x - static_cast<float>(m_nFruitStartSize),
            row.localPosition().y + kAnswerRise};
}

// The place where the order went wrong (or stopped, at the timeout) shows the fruit that
// should have come.
void Game2_Fruit_Mgr::ShowDueFruit() {
    // The queue must not be empty here, since its front names the due fruit; both callers check
    // that first.
    if (m_gAnswerSlots == nullptr || m_nFruitCountCheck >= m_gAnswerSlots->transform().childCount()) return;
    const eng::Transform* due = m_gBtn_Fruit->transform().GetChild(m_nFruitOrder.front())->FindChild("Icon");
    const auto* icon = due != nullptr ? due->sceneObject().GetComponent<eng::Image>() : nullptr;
    ActionFeedback::At(m_gAnswerSlots->transform().GetChild(m_nFruitCountCheck)->sceneObject(), Verdict::Due,
                       ActionCue().Picture(icon != nullptr ? icon->sprite() : nullptr));
}

void Game2_Fruit_Mgr::ShowAnswerSlots() {
    if (m_gAnswerSlots == nullptr) return;
    eng::Transform& slots = m_gAnswerSlots->transform();
    for (int i = 0; i < slots.childCount(); ++i) {
        eng::Transform& slot = *slots.GetChild(i);
        // Places beyond the fruit count are hidden and keep their old position.
        const bool inPlay = i < m_nFruitCount;
        slot.sceneObject().SetActive(inPlay);
        if (inPlay) {
            const eng::Vec2 place = AnswerPlace(i);
            slot.SetLocalPosition({place.x, place.y, 0});
        }
    }
}

void Game2_Fruit_Mgr::SetButtonsInteractable(float fTime, bool bInteractable) {
    if (auto* row = m_gBtn_Fruit->GetComponent<Game2_Btn_Fruit>()) row->SetInteractable(fTime, bInteractable);
}

void Game2_Fruit_Mgr::TimerGameOver() {
    // The queue is empty when every fruit sent so far has been answered, and then there is no due
    // fruit to show.
    if (!m_nFruitOrder.empty()) ShowDueFruit();
    Lose();
}
