#pragma once
// The aim-and-shoot toy: the bow follows the pointer, and every press shoots an arrow from the
// pool along the bow at the targets in the sky, each hit counted while the bar runs. It has no
// outcome to win; when its bar runs out the toy ends as a loss, silently.
#include <string_view>

#include "engine/scene/Component.h"
#include "kit/StageController.h"

namespace eng {
class Camera;
class SceneObject;
class Text;
class Transform;
}  // namespace eng
class Timer;

class Game13_Player : public eng::Component, public StageController {
public:
    static constexpr std::string_view kArrowPool = "Game13_Arrow";
    static constexpr float kStartDelay = 2.0f;
    static constexpr float kArrowSpeed = 10.0f;  // world units per second along the bow

    eng::Transform* m_tArrow = nullptr;  // the bow; its right axis aims (set in the scene)
    eng::Camera* m_Camera = nullptr;
    eng::Text* m_tHits = nullptr;  // the hits so far (set in the scene)
    int m_nHits = 0;

    void GameStart();
    void TimerGameOver() override;
    // An arrow reached a target: counted (and true) while the bar runs.
    bool TargetHit(const eng::SceneObject& target);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Aim();
    void Fire();
    void ShowHits();
    static bool PressedThisFrame();
};
