#pragma once
// The first run's "how to play" card: before a mini-game's first stage of that run, a card
// over the covered scene shows its picture, its one-line goal, the instruction word and the
// gesture hand, with PLAY. Game time stands still while it is up (the reveal, the stage timer
// and the stage itself wait), so the stage starts exactly as it would have without it.
// Dismissing the first card records in the save that the cards were seen: later runs have none.
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

class FirstRunCard : public eng::Component {
public:
    static constexpr const char* kObjectName = "FirstRunCard";
    static constexpr const char* kPlayButtonName = "Btn_Card_Play";

    // Builds and shows the card on the canvas when the scene being built is the run's current
    // mini-game and its card is due (the first run, not yet shown in it); else nothing.
    static void BuildIfDue(eng::Transform& canvas);
    // The open card of the active scene, else null.
    static FirstRunCard* Current();

    double shownAt() const { return m_dShownAt; }  // real time the card was built
    void Play();

private:
    double m_dShownAt = 0;
};
