#pragma once
// Releases ambient effects from the scene's pools, each entry on its own random schedule, for
// as long as the scene lives. A released effect returns itself to its pool. When an entry's
// pool has no copy left at the end of a wait, that release is skipped and the entry goes on
// with its next wait (docs/gameplay-services.md).
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class EffectMgr : public eng::Component {
public:
    static constexpr float kStartDelay = 1.0f;  // seconds from creation to the first waits

    struct Environment {
        std::string Name;       // pool name
        float Delay = 0;        // the current wait, seconds
        eng::Vec2 DelayMinMax;  // shortest and longest wait, seconds
        void RandomDelay();
    };

    std::vector<Environment> m_lEffectName;

    void GameStart();
    eng::Routine SetEnvironment(int index, std::string name, float delay);

protected:
    void Awake() override;

private:
    static void Release(const std::string& poolName);
};
