// Baked art is a pixel file decoded straight into the texture: the picture must come out the
// right way up with its alpha intact, texel for texel with or without a palette, and its
// nine-slice border on its sprites; a missing file
// gives nothing, and a damaged one gives nothing with an error line that names the file and
// what is wrong. A scene change's art is decoded ahead on the art decoder's thread, which gives
// each load the same texture.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/internal/ArtDecoder.h"
#include "engine/internal/PixelFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// Built on the plain test class, with no engine set up. Each test writes into a directory of its
// own, named after the test, so tests that use the same file names do not meet.
class BakedArtLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("baked-art-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that stopped before TearDown may have left.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string file = (dir_ / name).string();
        // The stream is a temporary, so the file is closed when the statement ends, before its
        // path is handed out. An existing file of that name is overwritten, which the loops below
        // rely on.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::filesystem::path dir_;
};

TEST_F(BakedArtLoadTest, TheTopRowOfTheFileIsTheTopOfTheTextureAndAlphaIsKept) {
    // 2 × 2: top row red, half-transparent green; bottom row blue, clear.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 0, 0, 0, 0};
    auto tex = Texture::LoadBaked(Write("quad.pix", pixelfile::Encode({2, 2}, rgba.data())));
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_EQ(tex->byteSize(), rgba.size());
    // The file lists rows from the top and the texture counts y from the bottom, so the file's
    // first row is read at y 1.
    const Color topLeft = tex->GetPixel(0, 1), topRight = tex->GetPixel(1, 1);
    const Color bottomLeft = tex->GetPixel(0, 0), bottomRight = tex->GetPixel(1, 0);
    EXPECT_FLOAT_EQ(topLeft.r, 1.0f);
    EXPECT_FLOAT_EQ(topRight.g, 1.0f);
    EXPECT_NEAR(topRight.a, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(bottomLeft.b, 1.0f);
    EXPECT_FLOAT_EQ(bottomRight.a, 0.0f);
}

TEST_F(BakedArtLoadTest, ALargePictureSurvivesThePackingTexelForTexel) {
    constexpr uint32_t kW = 300, kH = 170;
    std::vector<uint8_t> rgba(kW * kH * 4);
    // The pattern gives well over 256 different texels, so this picture is too colourful for a
    // palette.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>((i * 7919) >> 5);
    auto tex = Texture::LoadBaked(Write("big.pix", pixelfile::Encode({kW, kH}, rgba.data())));
    ASSERT_NE(tex, nullptr);
    std::vector<uint8_t> back(rgba.size());
    // Rows come back top first, as in the file and unlike GetPixel's y, which is why the bytes can
    // be compared directly.
    tex->ReadRgba8({0, 0, static_cast<int>(kW), static_cast<int>(kH)}, back.data(), kW * 4);
    EXPECT_EQ(back, rgba);
}

TEST_F(BakedArtLoadTest, APictureOfFewColoursIsKeptAsAPaletteAndComesBackTexelForTexel) {
    constexpr uint32_t kW = 120, kH = 90;
    // The smallest palette, the largest one, and the first count that no longer fits.
    for (const uint32_t colours : {1u, 256u, 257u}) {
        std::vector<uint8_t> rgba(kW * kH * 4);
        for (size_t i = 0; i < kW * kH; ++i) {
            const auto c = static_cast<uint32_t>((i * 31 + i / kW) % colours);  // every colour, scattered
            // Red and green hold the low and high byte of c, so all colours differ: 0 becomes (0,
            // 0, 40, 255) and 256 becomes (0, 1, 40, 199). Alpha stays between 56 and 255.
            const uint8_t texel[4] = {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), 40,
                                      static_cast<uint8_t>(255 - c % 200)};
            std::copy(texel, texel + 4, &rgba[i * 4]);
        }
        const std::vector<uint8_t> file = pixelfile::Encode({kW, kH}, rgba.data());
        pixelfile::Header header;
        std::string error;
        ASSERT_TRUE(pixelfile::ReadHeader(file, header, error)) << error;
        // A count of 0 in the header means the texels are stored without a palette.
        EXPECT_EQ(header.paletteColours, colours <= pixelfile::kMaxPaletteColours ? colours : 0) << colours;
        auto tex = Texture::LoadBaked(Write("colours.pix", file));
        ASSERT_NE(tex, nullptr) << colours;
        std::vector<uint8_t> back(rgba.size());
        tex->ReadRgba8({0, 0, static_cast<int>(kW), static_cast<int>(kH)}, back.data(), kW * 4);
        EXPECT_EQ(back, rgba) << colours;
    }
}

TEST_F(BakedArtLoadTest, ArtBakedAtHalfSizeMakesSpritesOfTheArtsOwnSize) {
    const std::vector<uint8_t> rgba(54 * 117 * 4, 90);  // a 108 × 234 canvas at half size
    auto half = Texture::LoadBaked(Write("half.pix", pixelfile::Encode({54, 117, 2}, rgba.data())));
    auto full = Texture::LoadBaked(
        Write("full.pix", pixelfile::Encode({108, 234}, std::vector<uint8_t>(108 * 234 * 4).data())));
    ASSERT_NE(half, nullptr);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(half->artPixelsPerTexel(), 2);
    EXPECT_EQ(full->artPixelsPerTexel(), 1);
    // Both come to the same size: 54 texels of 2 art pixels each and 108 texels of 1 are both 108
    // art pixels across.
    const Vec2 halfSize = Sprite::Create(half)->size(), fullSize = Sprite::Create(full)->size();
    EXPECT_FLOAT_EQ(halfSize.x, fullSize.x);
    EXPECT_FLOAT_EQ(halfSize.y, fullSize.y);
    EXPECT_FLOAT_EQ(fullSize.x, 108 / Sprite::ArtPixelsPerUnit());
}

TEST_F(BakedArtLoadTest, ANineSlicePictureMakesSpritesWithItsBorderAndOthersHaveNone) {
    const std::vector<uint8_t> rgba(20 * 24 * 4, 200);
    // The border is given as left, bottom, right, top; four different numbers make any mix-up
    // show.
    auto sliced = Texture::LoadBaked(Write("sliced.pix", pixelfile::Encode({20, 24, 1, {8, 10, 7, 6}}, rgba.data())));
    auto whole = Texture::LoadBaked(Write("whole.pix", pixelfile::Encode({20, 24}, rgba.data())));
    ASSERT_NE(sliced, nullptr);
    ASSERT_NE(whole, nullptr);
    const Sprite::Border b = Sprite::Create(sliced)->border();
    EXPECT_EQ(b.left, 8);
    EXPECT_EQ(b.bottom, 10);
    EXPECT_EQ(b.right, 7);
    EXPECT_EQ(b.top, 6);
    const Sprite::Border none = Sprite::Create(whole)->border();
    EXPECT_EQ(none.left + none.bottom + none.right + none.top, 0);
}

TEST_F(BakedArtLoadTest, AMissingFileGivesNothingQuietly) {
    LogCapture log;
    EXPECT_EQ(Texture::LoadBaked((dir_ / "nowhere.pix").string()), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(BakedArtLoadTest, ADamagedFileGivesNothingAndSaysWhy) {
    const std::vector<uint8_t> grey(64 * 64 * 4, 200);
    const std::vector<uint8_t> whole = pixelfile::Encode({64, 64}, grey.data());
    // Copies the good file with one byte replaced. Numbers in the header lie low byte first, so a
    // higher byte adds a large amount: 0x7F at 10 makes the width 64 + 0x7F * 65536 = 8323136, and
    // 1 at 37 turns the single palette colour into 1 + 256 = 257.
    auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = whole;
        b[at] = value;
        return b;
    };
    std::vector<uint8_t> padded = whole;
    padded.push_back(0);
    std::vector<uint8_t> scrambled = whole;
    // Keeps the header and the one palette entry of 4 bytes, so that the damage lies only in the
    // packed texels.
    std::fill(scrambled.begin() + pixelfile::kHeaderBytes + 4, scrambled.end(), uint8_t{0xFF});
    // Two colours, the second taken out of the palette: the texels of that colour point past it.
    std::vector<uint8_t> twoColours = grey;
    // Clearing the alpha of the first texel gives the picture its second colour.
    twoColours[3] = 0;
    std::vector<uint8_t> outside = pixelfile::Encode({64, 64}, twoColours.data());
    outside[36] = 1;
    // The second entry's 4 bytes go together with the count set to 1 above; otherwise the file
    // could be refused for its length instead of its texels.
    outside.erase(outside.begin() + pixelfile::kHeaderBytes + 4, outside.begin() + pixelfile::kHeaderBytes + 8);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"text", {'n', 'o', 't', ' ', 'a', 'r', 't'}, "not a pixel file"},
        {"another magic", changed(0, 'X'), "not a pixel file"},
        {"a later version", changed(4, 5), "pixel file version 5, this program reads 4"},
        {"no width", changed(8, 0), "picture of 0x64 texels"},
        {"wider than any art", changed(10, 0x7F), "picture of 8323136x64 texels"},
        {"no art pixels per texel", changed(16, 0), "0 art pixels per texel"},
        {"a nine-slice wider than the picture", changed(20, 65), "nine-slice border wider than the picture"},
        {"a nine-slice taller than the picture", changed(32, 65), "nine-slice border wider than the picture"},
        {"cut short", {whole.begin(), whole.end() - 1}, "cut short or padded"},
        {"padded", padded, "cut short or padded"},
        {"more colours than a palette holds", changed(37, 1), "257 palette colours"},
        {"a scrambled block", scrambled, "damaged pixel block"},
        {"a texel outside the palette", outside, "texel colour outside the palette"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const std::string file = Write("damaged.pix", c.bytes);
        EXPECT_EQ(Texture::LoadBaked(file), nullptr) << c.what;
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(log.Contains(file)) << c.what;
        EXPECT_TRUE(log.Contains(c.reason)) << c.what << ": " << log.lines()[0].text;
    }
}

// Waits, a bounded while, for the decoder's thread to leave the file.
ArtDecoder::State Settled(ArtDecoder& decoder, const std::string& file) {
    // After the limit the state is returned as it is, still Pending, so a slow or stuck decoder
    // fails the caller's assertion instead of keeping this loop going.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (decoder.StateOf(file) == ArtDecoder::State::Pending && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return decoder.StateOf(file);
}

TEST_F(BakedArtLoadTest, TheDecoderThreadDecodesAListUpToItsBudgetAndTheRestIsLeftToTheLoad) {
    std::vector<uint8_t> opaque(64 * 64 * 4, 255), clear = opaque;
    // One texel with no alpha, the first of row 10, is enough to make the picture not opaque.
    clear[64 * 4 * 10 + 3] = 0;
    const std::string a = Write("a.pix", pixelfile::Encode({64, 64}, opaque.data()));
    const std::string b = Write("b.pix", pixelfile::Encode({64, 64}, clear.data()));
    const std::string c = Write("c.pix", pixelfile::Encode({64, 64}, opaque.data()));
    const std::string damaged = Write("d.pix", {'n', 'o'});
    ArtDecoder decoder;
    // The budget is one byte more than a picture's 16384. After a there is still 1 byte left, so b
    // is begun and decoded whole although it ends far past the budget; then nothing is left for c.
    // The damaged file, first in the list, uses up none.
    decoder.Queue({damaged, a, b, c}, opaque.size() + 1);  // a fits, b crosses the budget, c is left

    // b is waited for as the last file to be decoded; a comes before it in the list and so is done
    // too.
    ASSERT_EQ(Settled(decoder, b), ArtDecoder::State::Decoded);
    EXPECT_EQ(decoder.StateOf(a), ArtDecoder::State::Decoded);
    EXPECT_EQ(decoder.StateOf(c), ArtDecoder::State::Skipped);
    // Take hands over the decoded picture and the decoder forgets it, so each file can be taken
    // once. The result can be dereferenced here because the state was seen to be Decoded.
    auto fromA = Texture::FromDecoded(a, std::move(*decoder.Take(a)));
    auto fromB = Texture::FromDecoded(b, std::move(*decoder.Take(b)));
    ASSERT_NE(fromA, nullptr);
    ASSERT_NE(fromB, nullptr);
    EXPECT_TRUE(fromA->Opaque());
    EXPECT_FALSE(fromB->Opaque());
    std::vector<uint8_t> back(clear.size());
    fromB->ReadRgba8({0, 0, 64, 64}, back.data(), 64 * 4);
    EXPECT_EQ(back, clear);
    EXPECT_EQ(decoder.StateOf(a), ArtDecoder::State::None) << "taken once";

    EXPECT_FALSE(decoder.Take(c).has_value()) << "not begun: the caller decodes it";
    EXPECT_EQ(decoder.StateOf(c), ArtDecoder::State::None);

    // The damaged file came first in the list, so the thread met it before this capture began. The
    // error line therefore has to come from FromDecoded, on the caller's thread.
    LogCapture log;
    EXPECT_EQ(Texture::FromDecoded(damaged, std::move(*decoder.Take(damaged))), nullptr);
    EXPECT_TRUE(log.Contains(damaged));
    EXPECT_TRUE(log.Contains("not a pixel file"));
}

TEST_F(BakedArtLoadTest, ANewListDropsWhatTheLastOneDecodedAndWasNotTaken) {
    const std::vector<uint8_t> grey(64 * 64 * 4, 200);
    const std::string a = Write("a.pix", pixelfile::Encode({64, 64}, grey.data()));
    const std::string b = Write("b.pix", pixelfile::Encode({64, 64}, grey.data()));
    ArtDecoder decoder;
    // 1 MiB, far above the 16384 bytes of one picture, so the budget plays no part here.
    decoder.Queue({a}, 1 << 20);
    ASSERT_EQ(Settled(decoder, a), ArtDecoder::State::Decoded);
    decoder.Queue({b}, 1 << 20);
    // Queueing a new list forgets a at once, without waiting for b.
    EXPECT_EQ(decoder.StateOf(a), ArtDecoder::State::None);
    EXPECT_FALSE(decoder.Take(a).has_value());
    ASSERT_EQ(Settled(decoder, b), ArtDecoder::State::Decoded);
    // Drop forgets a decoded picture too, with no new list needed.
    decoder.Drop();
    EXPECT_EQ(decoder.StateOf(b), ArtDecoder::State::None);
}

}  // namespace
