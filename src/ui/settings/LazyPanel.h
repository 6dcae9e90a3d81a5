#pragma once
// A panel built the first time it opens. The scene holds only the panel's root — named, inactive,
// in its place among its siblings, so draw order and look-ups by name stay as they were — and
// the contents (their art decoded, their components and texts) come with the first Open. A run
// that never pauses never decodes the pause panel; a stage that is not the run's last never
// builds the end-of-run panel. The opening frame pays for the building, hidden by the panel's
// own slide or fade.
#include <functional>

#include "engine/scene/Component.h"

class LazyPanel : public eng::Component {
public:
    // Builds the contents under the root (components included); the root is inactive then.
    using Builder = std::function<void(eng::SceneObject& root)>;

    // Makes `root` a panel whose contents `build` makes when it first opens.
    static void Defer(eng::SceneObject& root, Builder build);
    // Builds the contents of a deferred panel that is not built yet; any other object is left
    // as it is.
    static void Build(eng::SceneObject& root);
    // Builds the panel if need be, then activates it.
    static void Open(eng::SceneObject& root);

private:
    Builder build_;
};
