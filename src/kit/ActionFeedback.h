#pragma once
// The answer to each action, shown where it happened: a burst of sparks (green for a right
// action, pink for a wrong one, gold for the answer that was due), a small tick or cross
// badge, and, where it helps, a word or number ("+1") and a picture (what should have come).
// Every stage scene gets one from the kit with a few marks built hidden; an action takes the
// oldest mark, so nothing is built or loaded at the moment of the action. With reduced motion a mark stands still (a
// steady ring, the badge, label and picture at full size) for the same time.
#include <memory>
#include <string_view>
#include <utility>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Sprite;
class Transform;
}  // namespace eng

// Right and Wrong answer the player's action (a green burst and a tick, a pink one and a
// cross); Due shows, after a wrong action or the timeout, what would have been right (a gold
// burst, no badge: it is the answer, not something the player did).
enum class Verdict { Right, Wrong, Due };

struct ActionCue {
    // The burst's width in canvas units, about the size of the thing acted on; 0 takes a UI
    // object's own smaller side (a world object's place is kWorldPlaceSize).
    float size = 0;
    std::string_view label;                // over the place ("+1"); empty shows none
    std::shared_ptr<eng::Sprite> picture;  // in the place: what should have been there; none by default

    ActionCue& Size(float s) {
        size = s;
        return *this;
    }
    ActionCue& Label(std::string_view text) {
        label = text;
        return *this;
    }
    ActionCue& Picture(std::shared_ptr<eng::Sprite> sprite) {
        picture = std::move(sprite);
        return *this;
    }
};

class ActionFeedback : public eng::Component {
public:
    static constexpr const char* kObjectName = "ActionFeedback";
    // More than any scene shows inside one mark's life: the most is Game7's timeout, a mark on
    // each of up to nine pests left, with the taps just before it.
    static constexpr int kMarks = 12;
    static constexpr float kMarkSeconds = 0.6f;
    static constexpr float kWorldPlaceSize = 220;

    // The hidden marks on the canvas, just under its "Fade".
    static void Build(eng::Transform& canvas);
    static ActionFeedback* Current();

    // A mark at an object of the active scene: a UI object at its rectangle's centre, a world
    // object where the main camera shows it. Without feedback in the scene, nothing happens.
    static void At(const eng::SceneObject& obj, Verdict verdict, const ActionCue& cue = {});
    // A mark at a point of the world, where the main camera shows it (a catch, a hit).
    static void AtWorld(eng::Vec3 worldPoint, Verdict verdict, const ActionCue& cue = {});
    // A mark at a point on the screen (pixels, origin bottom-left, as the input gives them).
    static void AtScreen(eng::Vec2 screenPoint, Verdict verdict, const ActionCue& cue = {});

    // For tests and the screenshots: the marks shown so far, the latest one's verdict and game
    // time, and the object of the mark shown `back` actions ago (0: the latest), or null.
    int timesShown() const { return m_nShown; }
    Verdict lastVerdict() const { return m_eLastVerdict; }
    double lastShownAt() const { return m_nShown > 0 ? LastMarkState().shownAt : 0; }
    const eng::SceneObject* LastMark(int back = 0) const;

protected:
    void Update() override;

private:
    struct Mark {
        eng::Transform* transform = nullptr;  // built with the scene, dies with it
        double shownAt = 0;
        float labelY = 0;  // the label's place above the mark's centre before it rises
        bool gentle = false;
    };

    void Show(eng::Vec2 screenPoint, Verdict verdict, const ActionCue& cue);
    static void Animate(const Mark& mark, float age);
    eng::Vec2 KeptOnScreen(eng::Vec2 point, float size) const;
    const Mark& LastMarkState() const { return m_lMarks[(m_nNext + kMarks - 1) % kMarks]; }

    Mark m_lMarks[kMarks];
    std::shared_ptr<eng::Sprite> m_sTick;
    std::shared_ptr<eng::Sprite> m_sCross;

    int m_nShown = 0;
    int m_nNext = 0;
    Verdict m_eLastVerdict = Verdict::Right;
};
