#pragma once
// The dragged character: counts the stars still to pick up, is hit by stones, decides the
// stage, and blinks.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Routine.h"
#include "kit/DifficultyBand.h"
#include "services/Player.h"

namespace eng {
class SceneObject;
class Sprite;
class Text;
}  // namespace eng
class Game1_AvoidBullet_Mgr;
class Timer;

class Game1_Player : public Player {
public:
    static constexpr int kPointsPerStar = 10;
    // The pick-up burst shown where a star was taken (an Effect_Star0 that returns itself).
    static constexpr const char* kBurstPool = "Game1_Effect_Burst";
    static constexpr int kCleared = -100;  // m_nMinCount once the clear has been made
    static constexpr float kBlinkSeconds = 1.0f;
    // The fall off the screen after a hit.
    static constexpr float kShrinkScale = 0.05f;
    static constexpr float kShrinkSeconds = 1.0f;
    static constexpr float kFallJumpHeight = 5.0f;
    static constexpr float kFallSeconds = 0.8f;

    eng::Vec2 m_vParentCenter;
    eng::Vec2 m_vScreenCenter;
    int m_nStarCount = 0;
    int m_nMinCount = 0;
    int m_nStarScore = 0;
    int m_nEyeCount = 0;
    // Set in the scene.
    std::vector<eng::SceneObject*> m_gPlayer_Eye;
    std::vector<std::shared_ptr<eng::Sprite>> m_sprEye;
    Timer* m_tTimer = nullptr;
    Game1_AvoidBullet_Mgr* m_sMgr = nullptr;  // set in the scene: the stage ends through it
    eng::Text* m_tStarCount = nullptr;

    bool SetTimer(bool bTime);
    void GameBalance();
    // Stars to pick up by stage band; hard plays the top band.
    static constexpr ByBand<int> kStarCount{2, 3, 4, 5};
    static int StarCount(int stage, bool hard) { return kStarCount.For(stage, hard); }

protected:
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Routine EyeLoop();
    void HitByStone(eng::SceneObject& stone);
    void PickUpStar(eng::SceneObject& star);
    static void ShowBurst(const eng::Transform& star);
    void ShowStarCount();
    // Ends the player's part in the stage: no more dragging, and stones pass through.
    void StopPlaying();
};
