#pragma once
// The small panel a practice try ends on, over the stage: the outcome, the band, the
// practice tally of the mini-game so far, and AGAIN, HARDER and BACK (the practice grid).
// It sits on every stage scene's canvas and builds its panel when the first try ends; the
// stage stands still behind it.
#include "core/run/PracticeResultView.h"
#include "engine/scene/Routine.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

class UI_PracticeResult : public PracticeResultView {
public:
    static constexpr const char* kPanelName = "Panel_Practice_Result";
    static constexpr const char* kAgainName = "Btn_Practice_Again";
    static constexpr const char* kHarderName = "Btn_Practice_Harder";
    static constexpr const char* kBackName = "Btn_Practice_Back";
    // The stage's own clear or fail moment plays out before the panel covers it.
    static constexpr float kShowAfterSeconds = 1.0f;

    void ShowResult(const PracticeTry& result) override;

private:
    eng::Routine Present(PracticeTry result);
    void Build();
    void Fill(const PracticeTry& result);

    eng::SceneObject* m_gPanel = nullptr;
    eng::Text* m_tHeadline = nullptr;
    eng::Text* m_tBand = nullptr;
    eng::Text* m_tTally = nullptr;
    eng::Button* m_bHarder = nullptr;
};
