// Every SVG source is baked into a pixel file of the size the SVG declares (1 px per SVG px),
// every character has all its poses on one canvas, and the sprites the game relies on by
// resource path exist.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/internal/PixelFile.h"
#include "support/Files.h"

namespace {

using testsupport::ReadFile;

namespace fs = std::filesystem;

// The source and baked trees mirror each other: a resource path such as UI/Coin/Coin stands for
// UI/Coin/Coin.svg under kArtSource and UI/Coin/Coin.pix under kArtBaked. The tests below build
// both names from that one string.
const fs::path kArtSource = fs::path(MINIGAMES_SOURCE_DIR) / "assets" / "art";
const fs::path kArtBaked = fs::path(MINIGAMES_BUILD_DIR) / "assets" / "art";

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// A whole-number attribute of an SVG tag (` width="120"`), if present.
std::optional<int> Attribute(const std::string& tag, const std::string& name) {
    // The leading space makes this match a whole attribute name: without it, a search for width
    // would also stop at stroke-width="4".
    const auto at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // The 3 covers the space, the equals sign and the opening quote. For ` width="120"` that is at
    // + 5 + 3, the position of the digit 1.
    const auto begin = at + name.size() + 3;
    const auto end = tag.find('"', begin);
    const std::string value = tag.substr(begin, end - begin);
    // Only plain digits pass, so 120px, 100%, 12.5 and an empty value count as no declared size,
    // and stoi never meets text it cannot parse.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(value);
}

// Width and height of the root <svg> element, in SVG pixels.
std::optional<Size> SvgSize(const fs::path& svg) {
    const std::string text = ReadFile(svg);
    // Searching for the tag by name skips an XML declaration in front of it. When it is not found,
    // begin is npos and the next search returns npos too, so the check below covers both before
    // substr is reached.
    const auto begin = text.find("<svg");
    const auto end = text.find('>', begin);
    if (begin == std::string::npos || end == std::string::npos) {
        return std::nullopt;
    }
    const std::string tag = text.substr(begin, end - begin);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    if (!width || !height) {
        return std::nullopt;
    }
    return Size{*width, *height};
}

// Reads the header of the resource's .pix file. Whatever ReadHeader refuses comes back as nullopt
// and its error text is dropped, so callers name the resource in their own message.
std::optional<eng::pixelfile::Header> BakedHeader(const std::string& resource) {
    const std::string data = ReadFile(kArtBaked / (resource + ".pix"));
    // The span only views the string's bytes, so data has to stay alive until ReadHeader is done.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    eng::pixelfile::Header header;
    std::string error;
    if (!eng::pixelfile::ReadHeader(bytes, header, error)) {
        return std::nullopt;
    }
    return header;
}

// Width and height of the art a baked pixel file holds (backgrounds are baked at half size).
std::optional<Size> BakedSize(const std::string& resource) {
    const auto header = BakedHeader(resource);
    if (!header) {
        return std::nullopt;
    }
    // Scaling back to art pixels makes both kinds of picture comparable with the SVG: a 540x1170
    // file with 2 art pixels per texel gives 1080x2340, and a file with 1 keeps its stored size.
    const int scale = static_cast<int>(header->artPixelsPerTexel);
    return Size{static_cast<int>(header->width) * scale, static_cast<int>(header->height) * scale};
}

TEST(ArtBake, EverySvgIsBakedAtItsDeclaredSize) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kArtSource)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        ++count;
        // Turns a path below the source folder into a resource path: UI/Coin/Coin.svg loses its
        // extension, and generic_string keeps forward slashes on every platform, the form the
        // handwritten lists below use.
        const std::string resource = fs::relative(entry.path(), kArtSource).replace_extension().generic_string();
        const auto declared = SvgSize(entry.path());
        // These two must be ASSERT, because the comparison after them dereferences both optionals.
        ASSERT_TRUE(declared) << resource << ".svg declares no pixel width and height";
        const auto baked = BakedSize(resource);
        ASSERT_TRUE(baked) << "nothing baked for " << resource;
        EXPECT_EQ(*baked, *declared) << resource << " baked at " << baked->width << "x" << baked->height;
    }
    // Without this, a source folder holding no SVG would pass with nothing compared.
    EXPECT_GT(count, 0) << "no SVG found under " << kArtSource;
}

// A button loads its pressed and disabled faces only when it first shows them, so a scene's
// build no longer finds one missing: every face comes with its two states.
TEST(ArtBake, EveryButtonFaceHasItsPressedAndDisabledPictures) {
    int faces = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kArtSource)) {
        // A Normal.svg marks its folder as a button face, so a new face is covered as soon as it
        // is added. Only the sources are looked at here; that each one is baked is checked by the
        // test above.
        if (entry.path().filename() != "Normal.svg") {
            continue;
        }
        ++faces;
        for (const char* state : {"Pressed.svg", "Disabled.svg"}) {
            EXPECT_TRUE(fs::exists(entry.path().parent_path() / state))
                << entry.path().parent_path() << " has no " << state;
        }
    }
    EXPECT_GT(faces, 0) << "no button face found under " << kArtSource;
}

// The root <svg> element's data-slice="left bottom right top", if present.
std::optional<eng::pixelfile::Slice> SvgSlice(const fs::path& svg) {
    const std::string text = ReadFile(svg);
    const std::string tag = text.substr(0, text.find('>'));
    const auto at = tag.find(" data-slice=\"");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    eng::pixelfile::Slice slice;
    // 13 is the length of ` data-slice="`, so reading starts at the first number and the closing
    // quote ends it. For example, "40 30 20 10" gives left 40, bottom 30, right 20, top 10.
    std::istringstream(tag.substr(at + 13)) >> slice.left >> slice.bottom >> slice.right >> slice.top;
    return slice;
}

// Checks the scale itself, which the size test cannot see: BakedSize multiplies it back in, so a
// picture baked at full size and one baked at half size look the same there.
TEST(ArtBake, BackgroundsFillingTheScreenAreBakedAtHalfSizeAndNineSlicePicturesCarryTheirBorder) {
    const Size screen{1080, 2340};
    for (const auto& entry : fs::recursive_directory_iterator(kArtSource)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        const std::string resource = fs::relative(entry.path(), kArtSource).replace_extension().generic_string();
        const auto header = BakedHeader(resource);
        ASSERT_TRUE(header) << "nothing baked for " << resource;
        // Only an exact 1080x2340 expects 2. An SVG without a readable size compares unequal to
        // screen and so expects 1.
        EXPECT_EQ(header->artPixelsPerTexel, SvgSize(entry.path()) == screen ? 2u : 1u) << resource;
        // A source without data-slice expects the default Slice, so a border that appears only in
        // the baked file fails as well.
        EXPECT_EQ(header->slice, SvgSlice(entry.path()).value_or(eng::pixelfile::Slice{})) << resource;
    }
}

TEST(ArtBake, TheLargePanelsAreSmallNineSlicePictures) {
    for (const char* panel : {"UI/Panel/Large", "UI/Panel/Medium"}) {
        const auto header = BakedHeader(panel);
        ASSERT_TRUE(header) << panel;
        // The test above only compares the baked border with its source, so it would still pass if
        // a panel's SVG lost its data-slice. This one insists that there is a border.
        EXPECT_NE(header->slice, eng::pixelfile::Slice{}) << panel << " is drawn nine-sliced";
        // 256 << 10 is 262144 bytes, and a picture of exactly that size still passes.
        EXPECT_LE(header->pixelBytes(), size_t{256} << 10) << panel << " is a small picture";
    }
}

// Each name is combined with each pose, 5 x 9 = 45 pictures such as Character/Zubo/Stand. The
// array lengths are written out, so raise them together with the entries: a length without its
// entry leaves a null pointer, which must not reach the string building below.
const std::array<const char*, 5> kCharacters = {"Zubo", "Kemlo", "Nubbi", "Fippa", "Yorri"};
const std::array<const char*, 9> kPoses = {"Stand", "Blink", "Run0", "Run1", "Run2", "Run3", "Jump", "Fall", "Happy"};

TEST(ArtBake, EveryCharacterHasEveryPoseOnOneCanvas) {
    for (const char* name : kCharacters) {
        // Starts empty for each character, so the first pose sets the canvas the other eight must
        // match, while two characters may differ in size.
        std::optional<Size> canvas;
        for (const char* pose : kPoses) {
            const std::string resource = std::string("Character/") + name + "/" + pose;
            // The source is checked before the baked file, so a .pix left in the build folder
            // after its SVG was removed does not pass for the pose.
            ASSERT_TRUE(fs::exists(kArtSource / (resource + ".svg"))) << "no source for " << resource;
            const auto size = BakedSize(resource);
            ASSERT_TRUE(size) << "nothing baked for " << resource;
            if (!canvas) {
                canvas = size;
            }
            // Animation frames swap sprites in place: a different canvas would make the pose jump.
            EXPECT_EQ(*size, *canvas) << resource;
        }
    }
}

// The size test walks the sources that exist, so it cannot notice a picture that was deleted or
// renamed. This fixed list does, and needs a new entry when code starts to rely on another path.
TEST(ArtBake, SpritesTheScenesLoadByPathExist) {
    const std::vector<std::string> required = {"UI/Logo/Logo",
                                               "UI/Main/Background",
                                               "UI/Heart/Full",
                                               "UI/Heart/Empty",
                                               "UI/Coin/Coin",
                                               "UI/TimerBar/Frame",
                                               "UI/TimerBar/Fill",
                                               "UI/TimerBar/Cover",
                                               "UI/Switch/Track_On",
                                               "UI/Switch/Track_Off",
                                               "UI/Switch/Knob_On",
                                               "UI/Switch/Knob_Off",
                                               "UI/Store/Row",
                                               "UI/Panel/Medium",
                                               "UI/Icon/Settings",
                                               "UI/Icon/Home",
                                               "UI/Icon/Restart",
                                               "UI/Icon/Back",
                                               "UI/Icon/Continue",
                                               "UI/Icon/Leaderboard",
                                               "UI/Icon/Store",
                                               "UI/Icon/Lock",
                                               "UI/Icon/Music",
                                               "UI/Icon/Effects",
                                               "UI/Button/Large_Green/Normal",
                                               "UI/Button/Large_Green/Pressed",
                                               "UI/Button/Large_Green/Disabled",
                                               "UI/GameOver/Background",
                                               "UI/GameOver/Pot_Back",
                                               "UI/GameOver/Pot_Front",
                                               "UI/GameOver/Fire0",
                                               "UI/GameOver/Smoke",
                                               "Game/Game0/Board",
                                               "Game/Game0/Tent",
                                               "Game/Game0/Fruit0",
                                               "Game/Game0/Fruit1",
                                               "Game/Game0/Fruit2",
                                               "Game/Game0/Fruit3",
                                               "Game/Game0/Answer/Normal"};
    for (const auto& resource : required) {
        // EXPECT rather than ASSERT, so one run names every missing sprite.
        EXPECT_TRUE(BakedSize(resource)) << "missing sprite " << resource;
    }
}

}  // namespace
