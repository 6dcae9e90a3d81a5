#pragma once
// Repeat the order of the fruits on the belt: fruits ride across the screen one per second,
// then the fruit buttons come alive and the player presses them in the order the fruits
// passed. A wrong press loses at once; the last right press clears.
#include <deque>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Routine.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

namespace eng {
class SceneObject;
}
class Timer;

class Game2_Fruit_Mgr : public eng::Component, public StageController {
public:
    // Set in the scene.
    std::vector<eng::ObjectTemplate> m_gFruit;         // the parading fruit of each kind
    std::vector<eng::ObjectTemplate> m_gFruit_Select;  // the flying icon of each kind
    eng::SceneObject* m_gBtn_Fruit = nullptr;          // the button row; child i presses kind i
    eng::SceneObject* m_gCanvs = nullptr;              // receives the flying icons
    // The empty places of the answer row (children shown for the places in play).
    eng::SceneObject* m_gAnswerSlots = nullptr;

    // Set at run time.
    eng::Vec2 m_vParentCenter{};
    std::deque<int> m_nFruitOrder;
    int m_nFruitCount = 3;
    int m_nFruitCountCheck = 0;
    int m_nFruitStartSize = -200;
    float m_fFruitSpeed = 1.0f;

    // Fruits enter this far beyond the right edge, at this height, drawn at this scale.
    static constexpr float kEnterBeyondEdge = 1.34f;
    static constexpr float kParadeY = 1.0f;
    static constexpr float kFruitScale = 2.0f;
    static constexpr int kFruitSortingOrder = 2;
    // The buttons and the count start this long before the last fruit has left.
    static constexpr float kAnswerLead = 1.4f;
    // The answer row sits this far above the buttons; an icon takes this long to get there.
    static constexpr float kAnswerRise = 360.0f;
    static constexpr float kIconFlight = 0.5f;
    static constexpr float kReportDelay = 1.0f;
    // The child of each answer place that counts the fruits as they ride in.
    static constexpr const char* kSlotCountName = "Count";
    static constexpr float kSlotCountPop = 0.2f;

    struct Balance {
        int fruitCount;
        int startSize;
        float fruitSpeed;
    };
    // The parade keeps its third row from stage 20 to 39; its pace slows by a twentieth with
    // each stage of a ten until the fixed top pace from stage 40 (and on hard).
    static constexpr BandRule kBands{.hardestFrom = 40};
    static constexpr ByBand<Balance> kBalance{{3, -200, 0}, {4, -100, 0}, {5, 0, 0}, {5, 0, 0.6f}};
    static constexpr float StageSpeed(int stage) { return 1.0f - 0.05f * static_cast<float>(stage % 10); }
    static Balance BalanceFor(int stage, bool hard);

    void GameBalance();
    void CreateFruit();
    void StartTimer();
    void BtnSelect(int iIndex);
    void TimerGameOver() override;
    eng::Routine GameOver(bool bGameOver, float fTime) { return ReportAfter(bGameOver, fTime); }
    // When the buttons come alive and the count starts, from the start of the parade.
    float AnswerDelay() const { return m_nFruitCount + m_fFruitSpeed - kAnswerLead; }

protected:
    void Awake() override;
    void Start() override;

private:
    void StartParade();
    void BtnSelectFruit(int iBtnIndex, int iCountIndex);
    void ShowAnswerSlots();
    void CountFruitIn(int iCountIndex);
    void ShowDueFruit();
    eng::Vec2 AnswerPlace(int iCountIndex) const;
    void SetButtonsInteractable(float fTime, bool bInteractable);
};
