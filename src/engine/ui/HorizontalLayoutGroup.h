#pragma once
// Arranges the active children of its object in a row, left to right in child order: each
// keeps its own size, they are `spacing` apart inside the padded rectangle, and the row sits
// where childAlignment says (left, centre or right; top, middle or bottom). Positions are
// laid out every time the user interface is laid out (before drawing and pointer tests).
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class HorizontalLayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    Padding padding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    void Arrange();

private:
    float spacing_ = 0;
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace eng
