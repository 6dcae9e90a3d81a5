#pragma once
// The answer to "did it work?" the moment a stage is decided: a seal with a tick and "CLEAR!"
// or a cross and "MISS!" pops over the scene, before the outcome's pause and the fade. Every
// mini-game scene gets one, hidden, from the kit; the kit's endings and ScenesMgr::GameOver
// show it, so no mini-game carries stamp code of its own.
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

class OutcomeStamp : public eng::Component {
public:
    static constexpr const char* kObjectName = "OutcomeStamp";

    // A hidden stamp on the canvas, just under its "Fade" (so a scene change still covers it).
    static void Build(eng::Transform& canvas);
    // Shows the stamp of the active scene for the outcome; without one, nothing happens. A
    // second call with the same outcome is ignored; a different outcome replaces the stamp,
    // so it never contradicts what the stage reports.
    static void ShowOutcome(bool bDie);
    static OutcomeStamp* Current();

    bool shown() const { return m_nShown > 0; }
    bool die() const { return m_bDie; }
    int timesShown() const { return m_nShown; }
    double shownAt() const { return m_dShownAt; }  // game time of the last pop

private:
    void Pop(bool bDie);

    int m_nShown = 0;
    bool m_bDie = false;
    double m_dShownAt = 0;
};
