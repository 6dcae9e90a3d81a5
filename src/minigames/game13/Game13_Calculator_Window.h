#pragma once
// Key in the code: the window shows a row of keypad symbols and the player presses their keys
// from left to right. Each right key turns its symbol red and takes away the dash under it, so
// the places still to key read by their dashes whatever colours one sees. A wrong key loses at
// once; the last right key clears. Keys pressed before the count starts already count.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Routine.h"
#include "kit/ActionFeedback.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

namespace eng {
class Text;
}
class Object_Shake;
class Timer;

class Game13_Calculator_Window : public eng::Component, public StageController {
public:
    struct Balance {
        int symbols;
        float barSeconds;
    };
    static constexpr ByBand<Balance> kBalance{{7, 5.0f}, {8, 5.0f}, {10, 6.0f}, {12, 6.0f}};
    static constexpr int kMostSymbols = 12;

    // The texts of the twelve symbol values 0 … 11, as the keys carry them.
    static constexpr std::array<std::string_view, 12> kSymbolTexts{"0", "1", "2", "3", "4", "5",
                                                                   "6", "7", "8", "9", "*", "#"};
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kReportDelay = 1.0f;
    // (255, 0, 0, 1) as the colour is written: channels above 1 clamp, so opaque red.
    static constexpr eng::Color kKeyedColour{1, 0, 0, 1};
    static constexpr const char* kDashName = "Dash";  // the symbol's child marking a place still to key
    // The symbol's child that marks a place keyed: a green tick where the dash was, so the
    // rules' red reads as done, not as a mistake.
    static constexpr const char* kKeyedName = "Keyed";
    // A wrong key shakes the window sideways, so the miss is seen as well as heard.
    static constexpr float kWrongShake = 18.0f;  // canvas units
    static constexpr float kWrongShakeSeconds = 0.3f;

    eng::ObjectTemplate m_gText;  // one symbol: an object with a text component (set in the scene)
    std::vector<eng::Text*> m_tText;
    int m_iTextInd = 0;
    int m_nTextCount = 0;
    Object_Shake* m_sWindowShake = nullptr;  // the window's shake (set in the scene; may be null)

    void SetBtnTouch(std::string_view strBtnName);
    void GameStart();
    void GameBalance();
    void TimerGameOver() override;
    eng::Routine GameOver(bool bGameOver, float fTime);

protected:
    void Awake() override;
    void Start() override;

private:
    void CreateSymbols();
    void Answer(bool bGameOver, const char* clip);
    static void MarkKey(std::string_view symbol, Verdict verdict);
};
