// The kinds a player must tell apart differ by more than colour in their baked pictures: in the
// silhouette (the opaque texels) or in the marks drawn inside it (the dark ink of outlines,
// lines and symbols, and the white of symbols), which every colour-vision filter keeps as the
// darkest and lightest parts of the picture. Buttons that differ only in hue are the measure's
// own check: it must call them alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/internal/PixelFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path kArtBaked = fs::path(MINIGAMES_BUILD_DIR) / "assets" / "art";

// Below this, two pictures differ by colour alone. The kinds of the game measure from 0.06 (the
// bottles' badges, small on a tall bottle, and the switch's tick against its dash) up to 0.97,
// most of them 0.3 and more; a recoloured drawing (the buttons below) at most 0.015.
constexpr double kLeastCue = 0.05;
constexpr uint8_t kOpaque = 128;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

Picture Load(const std::string& resource) {
    Picture picture;
    eng::pixelfile::Header header;
    std::string error;
    const std::string path = (kArtBaked / (resource + ".pix")).string();
    if (eng::pixelfile::Load(path, header, picture.rgba, error) != eng::pixelfile::LoadResult::Ok) {
        ADD_FAILURE() << resource << " cannot be read: " << error;
        return picture;
    }
    picture.width = static_cast<int>(header.width);
    picture.height = static_cast<int>(header.height);
    return picture;
}

// One texel of a picture centred on a larger canvas (sprites pivot at their centre), or
// nothing where the picture does not reach.
struct Texel {
    bool opaque = false;
    bool mark = false;  // drawn in the art's dark ink or in white: outlines, lines, symbols
};

// The ink is #3B2C4F; its anti-aliased edge over a fill is not counted, nor is a tinted white.
constexpr int kInk[3] = {0x3B, 0x2C, 0x4F};
constexpr int kInkTolerance = 40;  // distance in sRGB bytes
constexpr uint8_t kWhite = 240;    // every channel at least this

Texel At(const Picture& p, int x, int y, int canvasW, int canvasH) {
    x -= (canvasW - p.width) / 2;
    y -= (canvasH - p.height) / 2;
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return {};
    const uint8_t* t = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    int distance = 0;
    for (int c = 0; c < 3; ++c) distance += (t[c] - kInk[c]) * (t[c] - kInk[c]);
    const bool white = t[0] >= kWhite && t[1] >= kWhite && t[2] >= kWhite;
    const bool opaque = t[3] >= kOpaque;
    return {opaque, opaque && (white || distance <= kInkTolerance * kInkTolerance)};
}

// Shares of the union of two masks that only one of them covers.
struct Overlap {
    long either = 0;
    long onlyOne = 0;
    void Add(bool a, bool b) {
        either += (a || b) ? 1 : 0;
        onlyOne += (a != b) ? 1 : 0;
    }
    double difference() const { return either == 0 ? 0 : static_cast<double>(onlyOne) / static_cast<double>(either); }
};

struct Cue {
    double silhouette = 0;  // of the opaque texels
    double lines = 0;       // of the marks: outlines, symbols, stripes, seams
    double strongest() const { return std::max(silhouette, lines); }
};

Cue Measure(const Picture& a, const Picture& b) {
    const int w = std::max(a.width, b.width);
    const int h = std::max(a.height, b.height);
    Overlap silhouette, lines;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Texel ta = At(a, x, y, w, h), tb = At(b, x, y, w, h);
            silhouette.Add(ta.opaque, tb.opaque);
            lines.Add(ta.mark, tb.mark);
        }
    }
    return {silhouette.difference(), lines.difference()};
}

// Kinds of one mini-game (or screen) that a player must tell apart: every two of a set.
struct KindSet {
    const char* what;
    std::vector<std::string> pictures;
};

const std::vector<KindSet> kKinds = {
    {"Game0 fruits", {"Game/Game0/Fruit0", "Game/Game0/Fruit1", "Game/Game0/Fruit2", "Game/Game0/Fruit3"}},
    {"Game2 fruit buttons",
     {"Game/Game2/Icon0", "Game/Game2/Icon1", "Game/Game2/Icon2", "Game/Game2/Icon3", "Game/Game2/Icon4"}},
    {"Game1 stone and star", {"Game/Game1/Stone0", "Game/Game1/Star"}},
    {"Game1 rock and star", {"Game/Game1/Stone1", "Game/Game1/Star"}},
    {"Game1 pebble and star", {"Game/Game1/Stone2", "Game/Game1/Star"}},
    {"Game5 apples", {"Game/Game5/Game5_Player/apple01", "Game/Game5/Game5_Player/apple02"}},
    {"Game5 basket and plate", {"Game/Game5/Monster", "Game/Game5/Plate"}},
    {"Game8 cars", {"Game/Game8/Game8_Monster/car0", "Game/Game8/Game8_Monster/car1", "Game/Game8/Game8_Monster/car2"}},
    {"Game9 characters", {"Character/Nubbi/Stand", "Character/Yorri/Stand"}},
    {"Game9 bottles", {"Game/Game9/Glassbottle_Front_Grape", "Game/Game9/Glassbottle_Front_Pineapple"}},
    {"Game9 buttons", {"Game/Game9/Btn_Grape/Normal", "Game/Game9/Btn_Pineapple/Normal"}},
    {"Game14 footholds",
     {"Game/Game14/Game14_UI/Foothold0", "Game/Game14/Game14_UI/Foothold1", "Game/Game14/Game14_UI/Foothold2"}},
    {"Game14 buttons",
     {"Game/Game14/Game14_UI/Button0/Normal", "Game/Game14/Game14_UI/Button1/Normal",
      "Game/Game14/Game14_UI/Button2/Normal"}},
    {"characters",
     {"Character/Zubo/Stand", "Character/Kemlo/Stand", "Character/Nubbi/Stand", "Character/Fippa/Stand",
      "Character/Yorri/Stand"}},
    {"outcome stamps", {"UI/Stamp/Clear", "UI/Stamp/Miss"}},
    {"hearts", {"UI/Heart/Full", "UI/Heart/Empty"}},
    {"switch knobs", {"UI/Switch/Knob_On", "UI/Switch/Knob_Off"}},
};

TEST(KindCueTest, EveryTwoKindsDifferInSilhouetteOrInLightAndDark) {
    for (const KindSet& set : kKinds) {
        std::vector<Picture> pictures;
        for (const std::string& resource : set.pictures) pictures.push_back(Load(resource));
        for (size_t i = 0; i < pictures.size(); ++i) {
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                const Cue cue = Measure(pictures[i], pictures[j]);
                EXPECT_GE(cue.strongest(), kLeastCue)
                    << set.what << ": " << set.pictures[i] << " and " << set.pictures[j]
                    << " differ only in colour (silhouette " << cue.silhouette << ", lines " << cue.lines << ")";
            }
        }
    }
}

// Drawings that differ in nothing but hue: what the test above exists to catch.
TEST(KindCueTest, TheMeasureCallsARecolouredDrawingAlike) {
    const std::pair<const char*, const char*> recoloured[] = {
        {"UI/Button/Large_Green/Normal", "UI/Button/Large_Purple/Normal"},
        {"UI/Button/Medium_Blue/Normal", "UI/Button/Medium_Pink/Normal"},
        {"UI/Button/Round_Green/Normal", "UI/Button/Round_Orange/Normal"},
    };
    for (const auto& [a, b] : recoloured) {
        const Cue cue = Measure(Load(a), Load(b));
        EXPECT_LT(cue.strongest(), kLeastCue)
            << a << " and " << b << " (silhouette " << cue.silhouette << ", lines " << cue.lines << ")";
    }
}

}  // namespace
