#pragma once
// The plate beside the monster: it quietly takes back bad apples, and a good apple dropped
// on it fails the stage.
#include "engine/scene/Component.h"

class Game5_GameMgr;
class Timer;

class Game5_Plate : public eng::Component {
public:
    static constexpr const char* kObjectName = "Game5_Plate";  // the solver finds it by this

    // Set in the scene.
    Timer* m_tTimer = nullptr;
    Game5_GameMgr* m_sGameMgr = nullptr;  // set in the scene: the stage ends through it

    bool SetTimer(bool bTime);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};
