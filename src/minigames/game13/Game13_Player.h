#pragma once
// The aim-and-shoot toy: the bow follows the pointer, and every press shoots an arrow from the
// pool along the bow. It has no goal; when its bar runs out the toy ends as a loss, silently.
#include <string_view>

#include "engine/Component.h"
#include "kit/StageController.h"

namespace eng {
class Camera;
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

    void GameStart();
    void TimerGameOver() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Aim();
    void Fire();
    static bool PressedThisFrame();
};
