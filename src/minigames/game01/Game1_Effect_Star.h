#pragma once
// One star: it shows at a random place inside the play area, twinkles, starts fading after
// its life, and gives itself back to its pool when the fade is over or it is picked up.
// Each time the scene's ambient schedule releases it again it is placed and lives afresh
// (see Game1Scene.cpp).
#include <string>

#include "engine/Math.h"
#include "engine/scene/Routine.h"
#include "services/Effect.h"

class Game1_Effect_Star : public Effect {
public:
    static constexpr const char* kCheck = "Check";
    static constexpr const char* kEndState = "End";
    static constexpr float kLifeSeconds = 2.0f;  // before "Check" starts the fade
    static constexpr float kReturnTime = 0.99f;  // normalized time of "End"
    static constexpr float kInset = 0.7f;        // from the edges of the view
    static constexpr float kMinScale = 0.3f;
    static constexpr float kMaxScale = 0.6f;
    // The pop when the star shows up, from nothing to its scale.
    static constexpr float kAppearSeconds = 0.25f;

    eng::Vec2 m_vScreenCenter;
    float m_fTopBar = 0;  // below the timer bar and the star counter, no star shows under them
    float m_fScale = 0;

    const std::string& GetPoolName() const { return m_PoolName; }
    // A new random place inside the view and a new random scale.
    void SetRandomPlace();
    // Picked up or faded: back to the pool until it is released again.
    void PushPool();
    bool Fading() const;

protected:
    void Awake() override;
    // Placed on every activation, before the physics step that could touch it.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    eng::Routine EndCheck(float fTime);
    void Appear();
    void ShowFade(float normalizedTime);
};
