#pragma once
// One stone: it enters from a random edge aimed at the centre of the play area, flies
// straight, and once it has crossed the view re-enters from a freshly drawn edge.
#include <memory>
#include <string>
#include <vector>

#include "kit/DifficultyBand.h"
#include "services/Bullet.h"

namespace eng {
class Sprite;
}

class Game1_Monster_Bullet : public Bullet {
public:
    // Set in the scene.
    std::vector<std::shared_ptr<eng::Sprite>> m_sprStone;
    std::string m_strPoolName;

    int m_nRandomIndex = 0;
    float m_fOffset = 1.5f;
    float m_fMaxSpeed = 0;

    static constexpr float kMinSpeed = 0.5f;
    static constexpr float kTurnBack = 0.1f;  // beyond the start margin

    void SetInit();
    void GameBalance();
    const std::string& GetPoolName() const { return m_strPoolName; }
    // The speed bound by stage band; hard plays the top band.
    static constexpr ByBand<float> kMaxSpeed{1.5f, 1.7f, 2.1f, 2.5f};
    static float MaxSpeed(int stage, bool hard) { return kMaxSpeed.For(stage, hard); }

protected:
    void Update() override;

private:
    bool OutOfBounds() const;
};
