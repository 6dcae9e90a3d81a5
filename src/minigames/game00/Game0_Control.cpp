/*
 * Runs one counting round: a random board shows while the tent is lifted, then the number of
 * target fruit is picked from memory. Start fills the board and locks the buttons before the tent
 * routine begins, and that routine ends by writing the answers and starting the count. From then
 * on the button labels hold the answers: a tap is parsed from its label, and the right button is
 * found by its text.
 */
#include "minigames/game00/Game0_Control.h"

#include <charconv>
#include <string>

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ActionFeedback.h"
#include "services/SoundMgr.h"

namespace {
// Which character the game-over scene shows, by the target fruit.
constexpr DataMgr::CHARACTER kCharacterByFruit[] = {DataMgr::CHARACTER_KEMLO, DataMgr::CHARACTER_ZUBO,
                                                    DataMgr::CHARACTER_FIPPA, DataMgr::CHARACTER_YORRI};
}  // namespace

void Game0_Control::Start() {
    SubscribeTimeout();
    InitPicture();
    InitButton();
    GameBalance();
}

void Game0_Control::GameBalance() { StartRoutine(SetTentScale(kTentTime.Current())); }

void Game0_Control::InitPicture() {
    const int kinds = static_cast<int>(m_sFruit.size());
    m_iFruitPicture = eng::Random::Range(0, kinds);
    // The remainder keeps the index inside the four-entry table, whose order must match the order
    // of the sprites in m_sFruit.
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = kCharacterByFruit[m_iFruitPicture % 4];
    for (int kind = 0; kind < kinds; ++kind) m_lPictureChildImage.push_back(kind);
    // Each kind was dealt once above, so the target starts at one and only the cells after the
    // first `kinds` are random. With 4 kinds on 16 cells, 12 are drawn; if 3 of them match, the
    // count is 4.
    m_nFruitCount = 1;
    eng::Transform& board = m_gFruitPicture->transform();
    for (int cell = kinds; cell < board.childCount(); ++cell) {
        int kind = eng::Random::Range(0, kinds);
        m_lPictureChildImage.push_back(kind);
        if (kind == m_iFruitPicture) ++m_nFruitCount;
    }
    // Without the shuffle the guaranteed fruits would sit in the first cells, in kind order.
    ListMix(m_lPictureChildImage);
    for (int cell = 0; cell < board.childCount() && cell < static_cast<int>(m_lPictureChildImage.size()); ++cell) {
        if (auto* image = board.GetChild(cell)->sceneObject().GetComponent<eng::Image>()) {
            image->SetSprite(m_sFruit[m_lPictureChildImage[cell]]);
        }
    }
    m_lFruit->SetSprite(m_sFruit[m_iFruitPicture]);
}

void Game0_Control::InitButton() {
    for (eng::Transform* child : m_gFruitBtn->transform().children()) {
        if (auto* button = child->sceneObject().GetComponent<eng::Button>()) button->SetInteractable(false);
    }
}

// fTime serves twice: as the wait before the lift, and as the time from the start of the lift to
// the start of the drop. The fully open look is therefore shorter than fTime by kTentSeconds.
eng::Routine Game0_Control::SetTentScale(float fTime) {
    eng::Transform& tent = m_lTent->transform();
    co_await eng::WaitSeconds{fTime};
    m_lFruit->SetColor(eng::Color(1, 1, 1, 1));
    eng::Tweens::ScaleY(tent, 0.0f, kTentSeconds).SetEase(eng::Ease::OutQuad);
    PlayEffect("Game0_Tent");
    co_await eng::WaitSeconds{fTime};
    eng::Tweens::ScaleY(tent, 1.0f, kTentSeconds).SetEase(eng::Ease::InQuad);
    PlayEffect("Game0_Tent");
    // The answers unlock and the count starts only once the tent is down, so the board cannot be
    // read while answering.
    co_await eng::WaitSeconds{kTentSeconds};
    Init();
    StartCount();
}

void Game0_Control::Init() {
    lBtnTextChild.clear();
    for (eng::Transform* child : m_gFruitBtn->transform().children()) {
        eng::Transform* label = child->childCount() > 0 ? child->GetChild(0) : nullptr;
        lBtnTextChild.push_back(label != nullptr ? label->sceneObject().GetComponent<eng::Text>() : nullptr);
    }
    std::vector<int> others;
    for (int n = 1; n <= kHighestAnswer; ++n) others.push_back(n);
    const int n = m_nFruitCount;
    std::vector<int> answers{n, n + 1, n + 2};
    // Taking n to n + 2 out of the pool keeps the labels distinct, so no second button is right.
    // For n = 4 the fixed answers are 4, 5 and 6, and three more come from 1 to 3 and from 7
    // upwards.
    std::erase_if(others, [n](int v) { return v >= n && v <= n + 2; });
    ListMix(others);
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

void Game0_Control::SetFruitCount(int iChildIndex) {
    if (Decided()) return;
    // The label list stays empty until Init fills it, so a call before then ends here.
    if (iChildIndex < 0 || iChildIndex >= static_cast<int>(lBtnTextChild.size()) || !lBtnTextChild[iChildIndex]) {
        return;
    }
    const std::string& written = lBtnTextChild[iChildIndex]->text();
    // A label that is no number leaves -1, which cannot equal a count that starts at 1.
    int answer = -1;
    std::from_chars(written.data(), written.data() + written.size(), answer);
    eng::SceneObject& tapped = lBtnTextChild[iChildIndex]->transform().parent()->sceneObject();
    if (answer == m_nFruitCount) {
        ActionFeedback::At(tapped, Verdict::Right);
        Clear(0);
    } else {
        ActionFeedback::At(tapped, Verdict::Wrong);
        ShowTrueCount();
        Lose();
    }
}

// A wrong tap or the timeout answers with the truth: the right number lit and the tent lifted
// on the board that was counted.
void Game0_Control::ShowTrueCount() {
    if (eng::SceneObject* right = AnswerButton(m_nFruitCount)) ActionFeedback::At(*right, Verdict::Due);
    eng::Tweens::ScaleY(m_lTent->transform(), 0.0f, kRevealSeconds).SetEase(eng::Ease::OutQuad);
}

// Compares the whole text, so 1 does not match "14". Null when no label carries the number, as
// before Init.
eng::SceneObject* Game0_Control::AnswerButton(int answer) const {
    const std::string written = std::to_string(answer);
    for (eng::Text* text : lBtnTextChild) {
        if (text != nullptr && text->text() == written) return &text->transform().parent()->sceneObject();
    }
    return nullptr;
}

// The timeout decides the stage (Lose), so the answers go dead as after a tapped one: a late
// tap would otherwise sound "Clear" and show its tick over the "Fail".
void Game0_Control::TimerGameOver() {
    ShowTrueCount();
    Lose();
}
