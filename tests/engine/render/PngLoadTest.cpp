// Baked art is read with libpng into the texture's own buffer: the picture must come out the
// right way up with its alpha intact, and a file that is not a usable PNG must give nothing.
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Texture.h"

using namespace eng;

namespace {

// Gives each test a temporary folder named after the test, so two tests of this fixture running at
// once don't overwrite each other's files.
class PngLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("png-load-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that died before TearDown may have left behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Rows from the top, as in the file.
    std::string WritePng(const std::string& name, unsigned width, unsigned height, const std::vector<uint8_t>& rgba) {
        // libpng's simplified writer wants the struct zeroed and its version set before anything
        // else.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = width;
        image.height = height;
        image.format = PNG_FORMAT_RGBA;
        const std::string file = (dir_ / name).string();
        // The row stride of 0 tells libpng that rows are tightly packed. EXPECT is used because
        // ASSERT can't return from a function that has a result.
        EXPECT_NE(png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr), 0);
        return file;
    }
    std::string WriteBytes(const std::string& name, const std::string& bytes) {
        const std::string file = (dir_ / name).string();
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the name is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::filesystem::path dir_;
};

TEST_F(PngLoadTest, TheTopRowOfTheFileIsTheTopOfTheTextureAndAlphaIsKept) {
    // 2 × 2: top row red, half-transparent green; bottom row blue, clear.
    const std::string file =
        WritePng("quad.png", 2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 0, 0, 0, 0});
    auto tex = Texture::LoadPng(file);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->height(), 2);
    // Texture rows count from the bottom, so the file's first row is y = 1 here.
    const Color topLeft = tex->GetPixel(0, 1), topRight = tex->GetPixel(1, 1);
    const Color bottomLeft = tex->GetPixel(0, 0), bottomRight = tex->GetPixel(1, 0);
    EXPECT_FLOAT_EQ(topLeft.r, 1.0f);
    EXPECT_FLOAT_EQ(topRight.g, 1.0f);
    EXPECT_NEAR(topRight.a, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(bottomLeft.b, 1.0f);
    EXPECT_FLOAT_EQ(bottomRight.a, 0.0f);
}

TEST_F(PngLoadTest, WhatIsNotAUsablePngGivesNothing) {
    // Half of this file's bytes still start with the PNG signature but lack the closing chunk, so
    // the cut case fails inside the picture, not at its first bytes.
    const std::string whole = WritePng("whole.png", 64, 64, std::vector<uint8_t>(64 * 64 * 4, 200));
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"missing", (dir_ / "nowhere.png").string()},
        {"text", WriteBytes("text.png", "not a picture at all")},
        {"cut short", WriteBytes("cut.png", bytes.substr(0, bytes.size() / 2))},
        {"wider than any art", WritePng("wide.png", Texture::kMaxSide + 1, 1,
                                        std::vector<uint8_t>((Texture::kMaxSide + 1) * 4, 0))},
    };
    // EXPECT lets the remaining cases run after a failure, and the label tells which one failed.
    for (const auto& c : cases) EXPECT_EQ(Texture::LoadPng(c.file), nullptr) << c.what;
}

}  // namespace
