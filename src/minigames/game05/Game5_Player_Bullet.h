#pragma once
// One apple, good or bad: held under the crane's claw until it is dropped, then falls
// straight down. One that reaches neither the monster nor the plate goes back to its pool
// once it is below the view.
#include <string>

#include "services/Bullet.h"

class Game5_Player_Bullet : public Bullet {
public:
    static constexpr float kFallSeconds = 1.5f;
    static constexpr float kReturnAbove = 0.5f;  // of the fall's end

    float m_fOffset = 1.5f;
    bool m_bStart = false;
    bool m_bDie = false;
    // Set in the scene.
    std::string m_strPoolName;

    void MoveY();
    const std::string& GetPoolName() const { return m_strPoolName; }
    // The apple that touched a catcher, given back to its pool; null for anything else.
    static Game5_Player_Bullet* TakeBack(eng::Collider2D& other);

protected:
    void Update() override;
    // A fall under way ends with the apple's return, wherever that happens.
    void OnDisable() override;
};
