#pragma once
// The plate beside the monster: it quietly takes back bad apples, and a good apple dropped
// on it fails the stage.
#include "engine/Component.h"

class Timer;

class Game5_Plate : public eng::Component {
public:
    // Set in the scene.
    Timer* m_tTimer = nullptr;

    bool SetTimer(bool bTime);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};
