#pragma once
// The user interface as it is drawn and hit: every enabled graphic below the active root
// canvases, back to front — canvases in sorting order (then enable order), and inside a
// canvas in hierarchy order, so later siblings are on top. Building it also lays the tree
// out: canvases follow the screen, rectangles keep their anchored positions, rows arrange
// their children. The renderer and the event system each build it when they need it.
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace eng {

class Graphic;
class Transform;
class UiCanvas;

class UiTree : public EngineSystem {
public:
    struct Entry {
        Graphic* graphic;
        Affine localToScreen;
        float canvasScale;
    };

    static UiTree& Get();
    const std::vector<Entry>& Build();
    const std::vector<Entry>& entries() const { return entries_; }

    void Register(UiCanvas* canvas);
    void Unregister(UiCanvas* canvas);

private:
    void Visit(Transform& t, const Affine& parentToScreen, float scale);

    std::vector<UiCanvas*> canvases_;  // enabled canvases, in enable order
    std::vector<UiCanvas*> ordered_;
    std::vector<Entry> entries_;
};

}  // namespace eng
