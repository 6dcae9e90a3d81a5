#pragma once
// One car: it comes down its lane from above the view at the band's speed, can no longer hit
// once it is nearly off the bottom edge, and goes back to its pool below the view.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class BoxCollider2D;
class Sprite;
}  // namespace eng

class Game8_Monster : public eng::Component {
public:
    static constexpr int kColours = 3;
    // The car pictures are "car0" … "car2" under this path.
    static constexpr const char* kCarPath = "Game/Game8/Game8_Monster/car";

    float m_fPosX = 3.65f;
    float m_fEndPos = 14.0f;
    int32_t m_nRandomIndex = 0;
    int32_t m_nRandomColor = 0;
    float m_fOffset = 1.5f;
    float m_fSpeed = 0;
    bool m_bIsDead = false;
    eng::Vec2 m_vParentCenter;
    std::string m_strPoolName;                       // set in the scene
    eng::BoxCollider2D* m_bBoxCollider2D = nullptr;  // taken on the first frame
    // The pictures at kCarPath + colour, loaded once when the scene is built, so placing a car
    // loads nothing.
    std::array<std::shared_ptr<eng::Sprite>, kColours> m_sprCar;

    // At the top of lane 0 (left), 1 (middle) or 2 (right), in a random colour.
    void SetInit(int randomindex);
    const std::string& GetPoolName() const { return m_strPoolName; }
    void GameBalance();
    // Below this local y the car can no longer hit anything.
    float HarmlessBelow() const { return -(m_vParentCenter.y - 0.25f * m_fOffset); }
    // Back to its pool, able to hit again when it is next sent.
    void PushPool();
    // The car that hit the character: it stays in view with the hit marked on it, harmless,
    // and goes back to its pool a moment later (gone at once, nobody saw what hit).
    void LeaveAfterHit();
    static constexpr float kHitShownSeconds = 0.6f;

protected:
    void Start() override;
    void Update() override;

private:
    eng::Routine PushPoolAfter(float seconds);
};
