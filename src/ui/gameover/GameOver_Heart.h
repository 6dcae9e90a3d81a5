#pragma once
// The hearts-and-score panel of the game-over scene: takes the heart a lost stage costs or
// counts a clear's points into the run's score, then, 3 s later, moves the run on (next
// mini-game, with an interstitial after every fifth stage) or ends it (best records stored,
// end-of-run panel opened).
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
class Transform;
}  // namespace eng

class GameOver_Heart : public eng::Component {
public:
    // Looked up when the panel is first activated: the first child's text, the second child.
    eng::Text* m_tText = nullptr;
    eng::Transform* m_tHeart = nullptr;
    eng::Text* m_tStage = nullptr;  // the third child's text: which stage this was
    eng::Text* m_tCoins = nullptr;  // the fourth child's text: the coins a clear just paid
    int m_nRandomIndex = 0;
    int m_nStageCount = 0;
    eng::SceneObject* m_gGameOver = nullptr;  // set in the scene
    // What JsonCheck stored: the run beat the best stage or the best score.
    bool m_bNewBest = false;

    static constexpr int kHeartSlots = 3;
    static constexpr int kRandomBonusMin = 10;
    static constexpr int kRandomBonusMax = 50;
    static constexpr int kPointsPerStage = 10;
    static constexpr float kHeartFadeSeconds = 2.0f;
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kMoveOnSeconds = 3.0f;
    static constexpr int kInterstitialEvery = 5;

    void SetDie();
    void SceneChange();
    void JsonCheck();
    eng::Routine Count(float target, float current);

protected:
    void Awake() override;

private:
    void HideLostHearts(int hearts);
    void ShowScore(int score);
    eng::SceneObject* FilledHeart(int slot) const;
};
