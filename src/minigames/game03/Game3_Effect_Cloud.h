#pragma once
// The dust cloud of a landing: placed at the character's feet, it plays its puff and gives
// itself back to its pool as soon as its animator reaches the state "End".
#include <string>

#include "engine/Math.h"
#include "services/Effect.h"

class Game3_Effect_Cloud : public Effect {
public:
    static constexpr const char* kEndState = "End";

    void SetInit(eng::Vec3 pVecPos);
    const std::string& GetPoolName() const { return m_PoolName; }

protected:
    void Update() override;
};
