/*
 * Plays a counting round in which the board is seen only while the tent is up. Start hooks the
 * timer, deals the fruit, disables the buttons and starts the tent routine; when that ends, Init
 * hands out six numbers and the timer is switched on. The round is reported to ScenesMgr either
 * from SetFruitCount, after a tap, or from TimerGameOver. Scene pointers and sprites have to be
 * set before Start, which uses them at once.
 */
#include "minigames/game00/Gamr0_Control.h"

#include <charconv>
#include <string>

#include "core/DataMgr.h"
#include "core/ScenesMgr.h"
#include "core/Timer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "services/SoundMgr.h"

namespace {
// Which character the game-over scene shows, by the target fruit.
constexpr DataMgr::CHARACTER kCharacterByFruit[] = {DataMgr::CHARACTER_KEMLO, DataMgr::CHARACTER_ZUBO,
                                                     DataMgr::CHARACTER_FIPPA, DataMgr::CHARACTER_YORRI};
}  // namespace

void Gamr0_Control::Start() {
    // The handler is registered under this object as its key, and OnDestroy uses the same key to
    // remove it; otherwise the timer would keep a callback into a destroyed component.
    m_tTimer->EventMethod.Add(this, [this] { TimerGameOver(); });
    InitPicture();
    InitButton();
    GameBalance();
}

void Gamr0_Control::OnDestroy() {
    if (m_tTimer != nullptr) m_tTimer->EventMethod.Remove(this);
}

// The limits are tested from the highest down, so the first match decides: stage 25 fails the test
// for 30, passes the one for 20 and gets 1.0.
float Gamr0_Control::TentTime(int stage, bool hard) {
    if (hard || stage >= 30) return 0.7f;
    if (stage >= 20) return 1.0f;
    if (stage >= 10) return 1.3f;
    return 1.5f;
}

void Gamr0_Control::GameBalance() {
    DataMgr* data = DataMgr::Instance();
    // With no DataMgr the round plays at the timing of stage 1, which is 1.5.
    const float fTime = data != nullptr ? TentTime(data->m_nStage, data->m_bDifficulty) : TentTime(1, false);
    StartRoutine(SetTentScale(fTime));
}

void Gamr0_Control::InitPicture() {
    const int kinds = static_cast<int>(m_sFruit.size());
    m_iFruitPicture = eng::Random::Range(0, kinds);
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = kCharacterByFruit[m_iFruitPicture % 4];
    // One fruit of each kind goes in first, so the target is on the board at least once and the
    // right answer is never 0.
    for (int kind = 0; kind < kinds; ++kind) m_lPictureChildImage.push_back(kind);
    m_nFruitCount = 1;
    eng::Transform& board = m_gFruitPicture->transform();
    for (int cell = kinds; cell < board.childCount(); ++cell) {
        int kind = eng::Random::Range(0, kinds);
        m_lPictureChildImage.push_back(kind);
        if (kind == m_iFruitPicture) ++m_nFruitCount;
    }
    // Mixes the guaranteed fruit in with the random ones; the count does not depend on position
    // and stays valid.
    ListMix(m_lPictureChildImage);
    for (int cell = 0; cell < board.childCount() && cell < static_cast<int>(m_lPictureChildImage.size()); ++cell) {
        if (auto* image = board.GetChild(cell)->sceneObject().GetComponent<eng::Image>()) {
            image->SetSprite(m_sFruit[m_lPictureChildImage[cell]]);
        }
    }
    m_lFruit->SetSprite(m_sFruit[m_iFruitPicture]);
}

void Gamr0_Control::InitButton() {
    for (eng::Transform* child : m_gFruitBtn->transform().children()) {
        if (auto* button = child->sceneObject().GetComponent<eng::Button>()) button->SetInteractable(false);
    }
}

// The routine gives up control at each wait and resumes later, so the component and the tent must
// still exist then. The first wait keeps the tent shut, the second runs from the start of opening
// to the start of closing, and the third covers the closing itself.
eng::Routine Gamr0_Control::SetTentScale(float fTime) {
    eng::Transform& tent = m_lTent->transform();
    co_await eng::WaitSeconds{fTime};
    m_lFruit->SetColor(eng::Color(1, 1, 1, 1));
    eng::Tweens::ScaleY(tent, 0.0f, kTentSeconds).SetEase(eng::Ease::OutQuad);
    PlayEffect("Game0_Tent");
    co_await eng::WaitSeconds{fTime};
    eng::Tweens::ScaleY(tent, 1.0f, kTentSeconds).SetEase(eng::Ease::InQuad);
    PlayEffect("Game0_Tent");
    co_await eng::WaitSeconds{kTentSeconds};
    Init();
    m_tTimer->m_bTimering = true;
    PlayEffect("Game_Timer_Start");
}

void Gamr0_Control::Init() {
    lBtnTextChild.clear();
    for (eng::Transform* child : m_gFruitBtn->transform().children()) {
        eng::Transform* label = child->childCount() > 0 ? child->GetChild(0) : nullptr;
        lBtnTextChild.push_back(label != nullptr ? label->sceneObject().GetComponent<eng::Text>() : nullptr);
    }
    std::vector<int> others;
    for (int n = 1; n <= kHighestAnswer; ++n) others.push_back(n);
    const int n = m_nFruitCount;
    // The right number is always the lowest of these three neighbours. At the board's maximum of
    // 13 they reach 15, still within kHighestAnswer.
    std::vector<int> answers{n, n + 1, n + 2};
    std::erase_if(others, [n](int v) { return v >= n && v <= n + 2; });
    ListMix(others);
    // Needs at least three numbers left in the pool: 16 less the three neighbours leaves 13.
    answers.insert(answers.end(), others.begin(), others.begin() + 3);
    ListMix(answers);
    for (int i = 0; i < kAnswerButtons && i < static_cast<int>(lBtnTextChild.size()); ++i) {
        eng::Text* text = lBtnTextChild[i];
        if (text == nullptr) continue;
        if (auto* button = text->transform().parent()->sceneObject().GetComponent<eng::Button>()) {
            button->SetInteractable(true);
        }
        text->SetText(std::to_string(answers[i]));
    }
}

void Gamr0_Control::SetFruitCount(int iChildIndex) {
    if (m_bGameEnd) return;
    // Before Init has run the label list is empty, so every index is turned away here.
    if (iChildIndex < 0 || iChildIndex >= static_cast<int>(lBtnTextChild.size()) || !lBtnTextChild[iChildIndex]) {
        return;
    }
    const std::string& written = lBtnTextChild[iChildIndex]->text();
    int answer = -1;
    std::from_chars(written.data(), written.data() + written.size(), answer);
    const bool right = answer == m_nFruitCount;
    PlayEffect(right ? "Clear" : "Fail");
    m_tTimer->m_bTimering = false;
    // The first argument is true for a lost round, as in TimerGameOver, hence the negation.
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->GameOver(!right, 0);
    m_bGameEnd = true;
}

void Gamr0_Control::SetTimer(bool bTime) { m_tTimer->m_bTimering = bTime; }

void Gamr0_Control::TimerGameOver() {
    PlayEffect("Fail");
    m_tTimer->m_bTimering = false;
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->GameOver(true, 0);
}
