#pragma once
// One sliding monster: placed just outside the left or right edge of the view, one and a half
// monster heights above its bottom, it slides toward the centre at a speed drawn from the
// difficulty band and stops there, or wherever the character lands on it.
#include <string>

#include "kit/DifficultyBand.h"
#include "services/Bullet.h"

namespace eng {
class BoxCollider2D;
}

class Game3_Monster : public Bullet {
public:
    int m_nRandomIndex = 0;  // 0: sent from the left edge, 1: from the right
    float m_fOffSet = 1.2f;  // how far outside the visible width it starts
    bool m_bIsDead = false;  // reached the centre or landed on; cleared by the controller
    bool m_bIsStop = false;  // no longer moves
    std::string m_strPoolName;
    float m_fMaxSpeed = kSlowestSpeed;

    static constexpr float kSlowestSpeed = 3.0f;

    // The upper bound of the random speed by stage band; hard plays the fastest.
    static constexpr ByBand<float> kMaxSpeed{kSlowestSpeed, 4.0f, 4.5f, 5.0f};
    static float MaxSpeed(int stage, bool hard) { return kMaxSpeed.For(stage, hard); }

    void GameBalance();
    void SetInit();
    void AddPosY(float pfPosY);
    const std::string& GetPoolName() const { return m_strPoolName; }
    // One monster height: its box's height times its own y scale.
    float Height() const;

protected:
    void Awake() override;
    void Update() override;

private:
    eng::BoxCollider2D* m_box = nullptr;
};
