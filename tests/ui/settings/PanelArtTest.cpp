// The large panels are nine-sliced from a small picture: drawn at any size, the outline, the
// card, its darker lip along the bottom and the inner field stay where the full-size picture
// had them, at one canvas unit a texel.
#include <gtest/gtest.h>

#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/ui/Image.h"
#include "kit/SceneKit.h"
#include "support/UiTest.h"

using namespace eng;
using testsupport::SameColor;

namespace {

class PanelArtTest : public testsupport::UiTest {};

TEST_F(PanelArtTest, APanelDrawnLargeKeepsItsFrameAtOneUnitATexel) {
    struct Case {
        const char* art;
        Vec2 size;
    };
    for (const Case c : {Case{"UI/Panel/Large", {960, 1500}}, Case{"UI/Panel/Medium", {880, 980}},
                         Case{"UI/Panel/Large", {900, 1240}}}) {
        Image* panel = scenekit::CreateImage("Panel", *canvas(), c.art, {0, 0}, c.size);
        ASSERT_EQ(panel->type(), ImageType::Sliced) << c.art;
        SoftwareRenderBackend& frame = Draw();
        const int left = 540 - static_cast<int>(c.size.x) / 2, bottom = 960 - static_cast<int>(c.size.y) / 2;
        const int top = bottom + static_cast<int>(c.size.y);
        EXPECT_TRUE(SameColor(frame.PixelAt(left + 3, 960), Color::Hex(0x3B2C4F))) << c.art << ": the outline";
        EXPECT_TRUE(SameColor(frame.PixelAt(left + 20, 960), Color::Hex(0xFFF7E8))) << c.art << ": the card";
        EXPECT_TRUE(SameColor(frame.PixelAt(540, bottom + 15), Color::Hex(0xF0D9B5))) << c.art << ": the lip";
        EXPECT_TRUE(SameColor(frame.PixelAt(540, 960), Color::Hex(0xFFEFD2))) << c.art << ": the field";
        EXPECT_TRUE(SameColor(frame.PixelAt(540, top - 40), Color::Hex(0xFFEFD2))) << c.art << ": the field's top";
        EXPECT_TRUE(SameColor(frame.PixelAt(left + 2, bottom + 2), Color::Black())) << c.art << ": a rounded corner";
        Destroy(&panel->sceneObject());
        Frames(1);
    }
}

}  // namespace
