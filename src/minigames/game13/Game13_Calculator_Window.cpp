#include "minigames/game13/Game13_Calculator_Window.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/Object_Shake.h"
#include "services/SoundMgr.h"

void Game13_Calculator_Window::Awake() { Expose("GameStart", &Game13_Calculator_Window::GameStart); }

void Game13_Calculator_Window::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_YORRI;
    SubscribeTimeout();
    GameBalance();
    CreateSymbols();
    Invoke(&Game13_Calculator_Window::GameStart, kStartDelay);
}

// The bar is filled as well as lengthened, so it starts full whichever starts first.
void Game13_Calculator_Window::GameBalance() {
    const Balance& balance = kBalance.Current();
    m_nTextCount = balance.symbols;
    if (auto* bar = m_tTimer->sceneObject().GetComponent<eng::Slider>()) {
        bar->SetMaxValue(balance.barSeconds);
        bar->SetValue(balance.barSeconds);
    }
}

// Each symbol is made straight under the window, which lays the row out: parented by its
// world placement under the scaled canvas it would shrink on any screen not 1080 wide.
void Game13_Calculator_Window::CreateSymbols() {
    m_tText.reserve(static_cast<size_t>(m_nTextCount));
    for (int i = 0; i < m_nTextCount; ++i) {
        eng::SceneObject* symbol = eng::Instantiate(m_gText, &transform());
        auto* text = symbol->GetComponent<eng::Text>();
        const int value = eng::Random::Range(0, static_cast<int>(kSymbolTexts.size()));
        text->SetText(std::string(kSymbolTexts[static_cast<size_t>(value)]));
        m_tText.push_back(text);
    }
}

// A code keyed in full before the count starts has decided the stage: the count then stays
// still and silent instead of starting over the "Clear".
void Game13_Calculator_Window::GameStart() { StartCount(); }

void Game13_Calculator_Window::SetBtnTouch(std::string_view strBtnName) {
    if (Decided()) return;
    eng::Text* next = m_tText[static_cast<size_t>(m_iTextInd)];
    if (next->text() != strBtnName) {
        MarkKey(strBtnName, Verdict::Wrong);
        MarkKey(next->text(), Verdict::Due);
        Answer(true, "Fail");
        if (m_sWindowShake != nullptr)
            m_sWindowShake->Shake(Object_Shake::DIRECTION_X, kWrongShake, kWrongShakeSeconds);
        return;
    }
    MarkKey(strBtnName, Verdict::Right);
    PlayEffect("Game13_Calculator_Input");
    next->SetColor(kKeyedColour);
    if (eng::Transform* dash = next->transform().FindChild(kDashName)) dash->sceneObject().SetActive(false);
    if (eng::Transform* tick = next->transform().FindChild(kKeyedName)) tick->sceneObject().SetActive(true);
    ++m_iTextInd;
    if (m_iTextInd == m_nTextCount) Answer(false, "Clear");
}

// Keys are found by their symbol ("Key_7"), as the scene names them.
void Game13_Calculator_Window::MarkKey(std::string_view symbol, Verdict verdict) {
    if (const eng::SceneObject* key = eng::Find("Key_" + std::string(symbol))) ActionFeedback::At(*key, verdict);
}

void Game13_Calculator_Window::Answer(bool bGameOver, const char* clip) {
    if (!Decide(bGameOver)) return;
    PlayEffect(clip);
    StartRoutine(GameOver(bGameOver, kReportDelay));
}

// The timeout decides the stage too: a key in the moment before the scene changes is ignored.
void Game13_Calculator_Window::TimerGameOver() {
    if (m_iTextInd < static_cast<int>(m_tText.size()))
        MarkKey(m_tText[static_cast<size_t>(m_iTextInd)]->text(), Verdict::Due);
    Lose();
}

eng::Routine Game13_Calculator_Window::GameOver(bool bGameOver, float fTime) { return ReportAfter(bGameOver, fTime); }
