#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTest.h"

namespace {

using namespace eng;
using testsupport::SameColor;

const Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0}, kGrey{0.5f, 0.5f, 0.5f};

// Shares the helpers of the rendering tests. Each test builds its own scene; without a camera the
// background comes out black, which some tests rely on.
class SoftwareRenderTest : public testsupport::UiTest {
protected:
    // World (0, 0) is the screen centre; one world unit is 96 pixels on a 1920-high screen.
    SpriteRenderer* AddSprite(const char* name, std::shared_ptr<Sprite> s, Vec3 pos, Transform* parent = nullptr) {
        SceneObject* o = CreateObject(name, parent);
        o->transform().SetPosition(pos);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(s));
        return r;
    }
    // Left half red, right half blue.
    static std::shared_ptr<Sprite> HalfAndHalf() {
        // 100 texels make one world unit, so the sprite is 96 pixels wide and each colour covers
        // 48 of them.
        auto tex = std::make_shared<Texture>(100, 100);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) tex->SetPixel(x, y, x < 50 ? kRed : kBlue);
        }
        tex->Apply();
        return Sprite::Create(tex);
    }
    // Draws the whole scene again for each call, so changes made between two calls show. Tests
    // that read several points of one unchanged scene keep the frame from Draw instead.
    Color At(int x, int y) { return Draw().PixelAt(x, y); }
};

TEST_F(SoftwareRenderTest, WritesPngOfScreenSizeWithSpriteAndInterfaceOnTop) {
    AddCamera(kGrey);
    AddSprite("Red", SolidSprite(200, 200, kRed), {0, 0, 0});  // 2 units: 192 px around the centre
    AddImage("Panel", canvas(), {100, 0}, {100, 100}, kBlue);  // right of the centre
    Frames(1);
    const auto file = std::filesystem::path(MINIGAMES_BUILD_DIR) / "test-output" / "software_render.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(RenderSystem::Get().Capture(file.string()));

    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any processor, so the
    // reads below don't depend on how the file was decoded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    EXPECT_EQ(rgba->w, 1080);
    EXPECT_EQ(rgba->h, 1920);
    auto pixel = [&](int x, int yUp) {
        // Surface rows run from the top, so y = 0 is row 1919. The pitch is the row's length in
        // bytes and may be more than four times the width.
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + (1919 - yUp) * rgba->pitch + x * 4;
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    };
    EXPECT_TRUE(SameColor(pixel(540 - 60, 960), kRed));    // sprite only
    EXPECT_TRUE(SameColor(pixel(540 + 100, 960), kBlue));  // the image over the sprite
    EXPECT_TRUE(SameColor(pixel(540 - 120, 960), kGrey));  // beside the sprite: the camera's colour
    // The sprite ends at y = 960 + 96 = 1056 and the panel at 1010, so this point at 1080 lies
    // above both.
    EXPECT_TRUE(SameColor(pixel(540 + 80, 960 + 120), kGrey));
    SDL_FreeSurface(rgba);
}

// The first sprite is created before the second, so it loses whenever layer and order are both
// equal.
struct OrderCase {
    const char* what;
    const char* layerFirst;
    int orderFirst;
    const char* layerSecond;
    int orderSecond;
    bool firstOnTop;
};

// googletest finds this by its name and argument type and prints the case's description instead of
// its raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class DrawOrderTest : public SoftwareRenderTest, public ::testing::WithParamInterface<OrderCase> {};

// Both sprites have the same size and place, so the centre pixel alone tells which was drawn last.
TEST_P(DrawOrderTest, LayerThenOrderThenHierarchy) {
    const OrderCase& c = GetParam();
    AddCamera();
    SpriteRenderer* first = AddSprite("First", SolidSprite(100, 100, kRed), {0, 0, 0});
    SpriteRenderer* second = AddSprite("Second", SolidSprite(100, 100, kBlue), {0, 0, 0});
    first->SetSortingLayerName(c.layerFirst);
    first->SetSortingOrder(c.orderFirst);
    second->SetSortingLayerName(c.layerSecond);
    second->SetSortingOrder(c.orderSecond);
    EXPECT_TRUE(SameColor(At(540, 960), c.firstOnTop ? kRed : kBlue)) << c.what;
}

// The layer is compared first and the order only within a layer: Front at -10 still covers Default
// at 50, and BG at 99 stays behind Default at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(OrderCase{"same layer and order: later in the hierarchy on top", "Default", 0, "Default", 0,
                                false},
                      OrderCase{"higher order on top", "Default", 5, "Default", 1, true},
                      OrderCase{"a later layer beats a higher order", "Front", -10, "Default", 50, true},
                      OrderCase{"BG is behind Default", "Default", 0, "BG", 99, true},
                      OrderCase{"an unknown layer sorts as Default", "Nowhere", 1, "Default", 0, true}));

TEST_F(SoftwareRenderTest, HierarchyOrderIsDepthFirstAcrossParents) {
    AddCamera();
    SpriteRenderer* parent = AddSprite("Parent", SolidSprite(100, 100, kRed), {0, 0, 0});
    AddSprite("Child", SolidSprite(100, 100, kGreen), {0, 0, 0}, &parent->transform());
    AddSprite("Next root", SolidSprite(50, 50, kBlue), {0, 0, 0});
    // Drawing goes parent, child, next root. The blue sprite reaches 24 pixels from the centre and
    // the others 48, so the point 40 to the right below tells child from parent.
    EXPECT_TRUE(SameColor(At(540, 960), kBlue));
    EXPECT_TRUE(SameColor(At(540 + 40, 960), kGreen));  // child over its parent
}

TEST_F(SoftwareRenderTest, RotationAboutYAndFlipXDrawMirrored) {
    AddCamera();
    SpriteRenderer* plain = AddSprite("Plain", HalfAndHalf(), {-3, 0, 0});
    SpriteRenderer* turned = AddSprite("Turned", HalfAndHalf(), {0, 0, 0});
    // Half a turn about Y shows the sprite from behind, which must mirror it, not hide it.
    turned->transform().SetEulerAngles({0, 180, 0});
    SpriteRenderer* flipped = AddSprite("Flipped", HalfAndHalf(), {3, 0, 0});
    flipped->SetFlipX(true);
    SoftwareRenderBackend& frame = Draw();
    const int left = -30, right = 30;  // pixels either side of each sprite's centre
    for (auto [r, mirrored] : {std::pair{plain, false}, std::pair{turned, true}, std::pair{flipped, true}}) {
        // World x times 96 from the centre: -3 gives 252, 0 gives 540 and 3 gives 828.
        const int cx = static_cast<int>(540 + r->transform().position().x * 96);
        EXPECT_TRUE(SameColor(frame.PixelAt(cx + left, 960), mirrored ? kBlue : kRed)) << r->sceneObject().name();
        EXPECT_TRUE(SameColor(frame.PixelAt(cx + right, 960), mirrored ? kRed : kBlue)) << r->sceneObject().name();
    }
}

TEST_F(SoftwareRenderTest, TurnedSpriteCoversItsTurnedSquare) {
    AddCamera();
    SpriteRenderer* r = AddSprite("Diamond", HalfAndHalf(), {0, 0, 0});  // 96 px square
    r->transform().SetEulerAngles({0, 0, 45});                           // corners 68 px out
    SoftwareRenderBackend& f = Draw();
    // Counter-clockwise: the top-right corner (blue half) comes to the top, the bottom-left
    // (red half) to the bottom, the top-left (red) to the left.
    EXPECT_TRUE(SameColor(f.PixelAt(540, 960 + 60), kBlue));
    EXPECT_TRUE(SameColor(f.PixelAt(540, 960 - 60), kRed));
    // A point is inside the diamond while its two distances from the centre add up to less than
    // 68. Here they give 80, though the point lies within the unturned square.
    EXPECT_TRUE(SameColor(f.PixelAt(540 + 40, 960 + 40), Color::Black()));  // outside the diamond
    // Only the turned square reaches this far: its left corner is 68 out, while an upright side
    // would end at 48.
    EXPECT_TRUE(SameColor(f.PixelAt(540 - 62, 960), kRed));
}

TEST_F(SoftwareRenderTest, SpriteColourTintsAndFades) {
    AddCamera(Color::Black());
    SpriteRenderer* r = AddSprite("White", SolidSprite(100, 100, Color::White()), {0, 0, 0});
    r->SetColor({1, 0.5f, 0, 0.5f});
    // White times the tint is (1, 0.5, 0); at half alpha over black that halves to (0.5, 0.25, 0).
    // The frame stays opaque.
    EXPECT_TRUE(SameColor(At(540, 960), {0.5f, 0.25f, 0, 1}));
}

TEST_F(SoftwareRenderTest, TiledTextureScrollsAndRepeats) {
    AddCamera();
    auto stripes = std::make_shared<Texture>(2, 1);  // texel 0 red, texel 1 blue
    stripes->SetPixel(0, 0, kRed);
    stripes->SetPixel(1, 0, kBlue);
    stripes->Apply();
    auto* mesh = CreateObject("Strip")->AddComponent<MeshRenderer>();
    mesh->SetTexture(stripes);
    mesh->SetSize({4, 1});  // 384 px wide around the centre: 4 quarter-width bands of 96 px
    // Two repeats of a two-texel picture give four bands: red, blue, red, blue.
    mesh->SetMainTextureScale({2, 1});
    // The strip starts at x = 348. Each probe is in the middle of its band: band 0 at 396, band 1
    // at 492.
    auto band = [&](int i) { return At(540 - 192 + 96 * i + 48, 960); };
    EXPECT_TRUE(SameColor(band(0), kRed));
    EXPECT_TRUE(SameColor(band(1), kBlue));
    EXPECT_TRUE(SameColor(band(2), kRed));
    // Whole repeats change nothing, so 100.5 acts like 0.5, one texel, and the two colours trade
    // places.
    mesh->SetMainTextureOffset({100.5f, 0});  // half a repeat on, after many
    EXPECT_TRUE(SameColor(band(0), kBlue));
    EXPECT_TRUE(SameColor(band(1), kRed));
    EXPECT_TRUE(SameColor(band(3), kRed));
}

// Byte textures are drawn from their texels in place, float textures from a copy refreshed
// at Apply: both show an edit once it is applied, and only the edited region is refreshed.
TEST_F(SoftwareRenderTest, TextureEditsShowOnceApplied) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGBAFloat}) {
        auto tex = std::make_shared<Texture>(4, 4, format);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, kRed);
        }
        tex->Apply();
        auto* img = AddRect("Raw", canvas(), {0, 0}, {400, 400}).sceneObject().AddComponent<RawImage>();
        img->SetTexture(tex);
        // The image spans 340 to 740 with 100 pixels to a texel, so x = 390 is the middle of texel
        // 0.
        EXPECT_TRUE(SameColor(At(540 - 150, 960 - 150), kRed));  // drawn
        // The bottom-left quarter, so the filtered texel there has green all round.
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) tex->SetPixel(x, y, kGreen);
        }
        // Only the float format draws from a copy, so only there is the old colour certain before
        // Apply. Byte texels are read in place, and an edit may show early.
        if (format == TextureFormat::RGBAFloat) {
            EXPECT_TRUE(SameColor(At(540 - 150, 960 - 150), kRed));
        }
        tex->Apply();
        EXPECT_TRUE(SameColor(At(540 - 150, 960 - 150), kGreen));
        // The opposite corner was not edited and must keep its red after the second Apply.
        EXPECT_TRUE(SameColor(At(540 + 150, 960 + 150), kRed));
        // Hides this image, so the next format's image, at the same place, is drawn alone.
        img->sceneObject().SetActive(false);
    }
}

TEST_F(SoftwareRenderTest, ImageFillsAndSlices) {
    auto* filled = AddImage("Filled", canvas(), {-300, 0}, {200, 100}, kRed);
    filled->SetSprite(SolidSprite(20, 10, Color::White()));
    filled->SetType(ImageType::Filled);
    // The image spans x from 140 to 340, so a quarter fills it up to 190. The probes below are at
    // 150 and 210.
    filled->SetFillAmount(0.25f);
    auto frame = Sprite::Create(SolidTexture(30, 30, kBlue));
    for (int y = 14; y <= 16; ++y) {
        // Three texels square instead of one, so the filtered middle texel has green on every
        // side.
        for (int x = 14; x <= 16; ++x) frame->texture()->SetPixel(x, y, kGreen);  // inside a 10-texel border
    }
    frame->texture()->Apply();
    // Ten texels on each side keep their size when sliced, leaving the middle 10 of 30 to stretch.
    frame->SetBorder({10, 10, 10, 10});
    auto* sliced = AddImage("Sliced", canvas(), {200, 0}, {300, 300});
    sliced->SetSprite(frame);
    sliced->SetType(ImageType::Sliced);
    SoftwareRenderBackend& f = Draw();
    EXPECT_TRUE(SameColor(f.PixelAt(540 - 390, 960), kRed));            // inside the first quarter
    EXPECT_TRUE(SameColor(f.PixelAt(540 - 330, 960), Color::Black()));  // past the fill
    // The sliced image starts at x = 740 - 150 = 590, so 595 is the middle of its left border.
    EXPECT_TRUE(SameColor(f.PixelAt(540 + 55, 960), kBlue));            // left border keeps 10 units
    // The centre's 10 texels stretch over 280 units: texel 15 is the sixth, its middle 14 in.
    EXPECT_TRUE(SameColor(f.PixelAt(600 + 5 * 28 + 14, 820 + 5 * 28 + 14), kGreen));
}

// GetPixels lists rows from the bottom, each from the left, so texel (x, y) is at y * 3 + x: (2,
// 0) is entry 2 and (0, 1) is entry 3.
TEST(TextureTest, PixelsReadFromTheBottomRowUpInBothFormats) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGBAFloat}) {
        Texture t(3, 2, format);
        t.SetPixel(2, 0, {0.25f, 0.5f, 0.75f, 1});
        t.SetPixel(0, 1, kGreen);
        t.SetPixel(5, 5, kRed);  // outside: ignored
        const std::vector<Color> px = t.GetPixels();
        ASSERT_EQ(px.size(), 6u);
        EXPECT_TRUE(SameColor(px[2], {0.25f, 0.5f, 0.75f, 1}));
        EXPECT_TRUE(SameColor(px[3], kGreen));
        EXPECT_TRUE(SameColor(t.GetPixel(-4, 9), kGreen));  // clamped to the top-left texel
        // Entry 5 is the top-right texel. Had the write at (5, 5) been clamped as reads are, it
        // would be red here.
        EXPECT_TRUE(SameColor(px[5], Color::Clear()));
    }
    // Stored in a byte, 0.123 would become 31 / 255, about 0.1216, and fail the comparison.
    Texture f(1, 1, TextureFormat::RGBAFloat);
    f.SetPixel(0, 0, {0.123f, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(f.GetPixel(0, 0).r, 0.123f);  // float texels keep full precision
}

}  // namespace
