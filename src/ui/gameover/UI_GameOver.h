#pragma once
// The end-of-run panel: slides in with the run's score and the best score, and offers
// restart, home and the run's one rewarded continue.
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

class UI_GameOver : public eng::Component {
public:
    // Set in the scene.
    eng::Text* m_tScore = nullptr;
    eng::Text* m_tBestScore = nullptr;
    eng::SceneObject* m_gBtnContinue = nullptr;
    eng::SceneObject* m_gAssisted = nullptr;  // shown when the run was played at an assist speed
    eng::SceneObject* m_gNewBest = nullptr;   // the badge, popped when m_bNewBest
    bool m_bNewBest = false;                  // set before the panel opens: the run set a best

    static constexpr float kSlideSeconds = 1.0f;
    // The share of the slide after which the new-best badge pops.
    static constexpr float kNewBestAtSlide = 0.75f;

    void BtnReStart();
    void BtnHome();
    void BtnReward();

protected:
    void OnEnable() override;

private:
    void ShowNewBest();
    // The guard every scene-changing button shares; false when a change is already under way.
    static bool BeginSceneChange();
};
