#pragma once
// Climb the steps by matching footholds: a column of steps rises above the character, each
// with a foothold of one of three kinds. The button of the next step's kind hops the character
// up and the camera climbs with it; any other button drops it through a hole and loses at
// once. Standing on the top step clears the stage with two points a step; the bar is 15 s.
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "kit/ActionFeedback.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

namespace eng {
class SceneObject;
}
class Game14_Player;
class Timer;

class Game14_Mgr : public eng::Component, public StageController {
public:
    int m_nMonsterCount = 0;
    int m_nPlayerJumpCount = 0;
    bool m_bIsStop = false;
    std::vector<eng::SceneObject*> m_gMonsterList;
    std::vector<eng::SceneObject*> m_gBtnList;
    int m_nRandomIndex = 0;
    eng::SceneObject* m_gBtn_Jump = nullptr;  // set in the scene
    Game14_Player* m_gPlayer = nullptr;       // set in the scene
    // The flag that marks the top step, so the goal is in sight (set in the scene).
    eng::SceneObject* m_gGoalFlag = nullptr;

    // Steps in the column: 7, 10, 13 and 17 by band; hard climbs 17 from stage 1.
    static constexpr ByBand<int> kMonsterCounts{{7, 10, 13, 17}};
    static constexpr int kMostMonsters = 17;
    static constexpr float kStageSeconds = 15.0f;
    static constexpr int kFootholdKinds = 3;
    // The pools of the steps, their footholds and the hole, as the scene fills them.
    static constexpr const char* kMonsterPool = "Game14_Monster";
    static constexpr const char* kBtnPool = "Game14_Btn";
    static constexpr const char* kHolePool = "Game14_Hole";
    static constexpr float kStepPitch = 2.5f;
    static constexpr float kFirstStepY = -1.5f;
    // The foothold image lies 0.1 above its step's centre, on the step's top face.
    static constexpr float kFootholdRaise = 0.1f;
    // The character stands 0.5 above the step it jumps onto.
    static constexpr float kStandHeight = 0.5f;
    static constexpr float kCameraClimbSeconds = 0.3f;
    static constexpr float kJumpDelaySeconds = 0.3f;
    static constexpr float kVictoryDelaySeconds = 0.2f;
    // The flag stands at the right end of the top step, clear of the character and foothold.
    static constexpr eng::Vec3 kGoalFlagOffset{0.95f, 0.75f, 0};

    // Two points for every step of the column.
    static constexpr int ScoreFor(int monsterCount) { return 2 * monsterCount; }
    // Where step i sits in the column, and its foothold.
    static constexpr float StepY(int i) { return kStepPitch * static_cast<float>(i) + kFirstStepY; }
    static constexpr float FootholdY(int i) { return StepY(i) + kFootholdRaise; }

    void GameBalance();
    void BtnSelect(int nIndex);
    void TimerGameOver() override;

protected:
    void Start() override;

private:
    eng::Routine CreateMonster(float fTime);
    void PlaceStep(int i);
    void PlaceGoalFlag();
    void JumpTo(eng::SceneObject& next);
    void Fall();
    // The answer on the button of a foothold kind: the press, or the button that was due.
    void MarkButton(int nIndex, Verdict verdict) const;
    eng::Routine JumpDelay(float fTime);
    eng::Routine Victory(float fTime);
};
