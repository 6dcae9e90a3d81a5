/*
 * Checks that a slider holds its value within its range and draws it as a fill. Each test builds a
 * bar 1000 units wide with a fill stretched inside it, changes the value or the limits, and reads
 * back the value or the fill's anchors.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/UiTest.h"

namespace {

using namespace eng;

class SliderTest : public testsupport::UiTest {
protected:
    Slider* MakeSlider(float min, float max) {
        RectTransform& bar = AddRect("Bar", canvas(), {0, 0}, {1000, 40});
        // Zero size on top of the anchors, so the fill is exactly as wide as the span between
        // them.
        fill = &AddRect("Fill", &bar.transform(), {0, 0}, {0, 0});
        fill->SetAnchors({0, 0}, {1, 1});
        auto* s = bar.sceneObject().AddComponent<Slider>();
        s->SetFillRect(fill);
        s->SetMinValue(min);
        s->SetMaxValue(max);
        return s;
    }
    // Set by MakeSlider(), so it is null until that has been called.
    RectTransform* fill = nullptr;
};

TEST_F(SliderTest, KeepsItsValueWithinMinAndMax) {
    struct Case {
        float set, expected;
    };
    Slider* s = MakeSlider(0, 10);
    for (Case c : {Case{4.5f, 4.5f}, Case{12, 10}, Case{-3, 0}, Case{0, 0}, Case{10, 10}}) {
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expected) << c.set;
    }
    s->SetValue(8);
    s->SetMaxValue(6);  // a lower maximum pulls the value down with it
    EXPECT_FLOAT_EQ(s->value(), 6);
    // The range is now 7 to 6; the value goes to the minimum, and the normalized value reads 0.
    s->SetMinValue(7);  // a minimum above the maximum wins
    EXPECT_FLOAT_EQ(s->value(), 7);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0);
}

TEST_F(SliderTest, FillSpansFromTheLeftToTheValue) {
    Slider* s = MakeSlider(2, 12);
    s->SetValue(4.5f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0);
    // (4.5 - 2) / (12 - 2) = 0.25, and a quarter of the 1000 wide bar is 250.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_NEAR(fill->rect().width, 250, 1e-3);
    // Switching this on rounds the value already held, without another SetValue(): 4.5 becomes 5.
    s->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(s->value(), 5);  // to the nearest whole number
}

}  // namespace
