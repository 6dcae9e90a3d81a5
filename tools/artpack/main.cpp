// Packs a baked PNG into the game's pixel file (src/engine/internal/PixelFile.h).
//   artpack IN.png OUT.pix [ART_PIXELS_PER_TEXEL [LEFT BOTTOM RIGHT TOP]]
// ART_PIXELS_PER_TEXEL is 2 for art drawn at half size (default 1); the four numbers are a
// nine-slice border in texels (default none). Fails, writing nothing, when the PNG cannot be
// read or is larger than the game accepts, or the border does not fit the picture.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/internal/PixelFile.h"

namespace {

int Fail(const char* what, const char* file) {
    std::fprintf(stderr, "artpack: %s %s\n", what, file);
    return 1;
}

// A whole number from 0 to kMaxSide, or -1.
long Number(const char* text) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && n >= 0 && n <= static_cast<long>(eng::pixelfile::kMaxSide) ? n : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const long scale = argc >= 4 ? Number(argv[3]) : 1;
    long border[4] = {0, 0, 0, 0};
    bool bordered = true;
    for (int i = 0; argc == 8 && i < 4; ++i) {
        border[i] = Number(argv[4 + i]);
        if (border[i] < 0) bordered = false;
    }
    if ((argc != 3 && argc != 4 && argc != 8) || scale < 1 || scale > eng::pixelfile::kMaxArtPixelsPerTexel ||
        !bordered) {
        std::fprintf(stderr, "usage: artpack IN.png OUT.pix [ART_PIXELS_PER_TEXEL [LEFT BOTTOM RIGHT TOP]]\n");
        return 2;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, argv[1]) == 0) return Fail("cannot read the PNG", argv[1]);
    if (image.width > eng::pixelfile::kMaxSide || image.height > eng::pixelfile::kMaxSide) {
        png_image_free(&image);
        return Fail("larger than the game accepts:", argv[1]);
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) return Fail("cannot decode", argv[1]);
    const eng::pixelfile::Slice slice{static_cast<uint32_t>(border[0]), static_cast<uint32_t>(border[1]),
                                      static_cast<uint32_t>(border[2]), static_cast<uint32_t>(border[3])};
    if (slice.left + slice.right > image.width || slice.bottom + slice.top > image.height) {
        png_image_free(&image);
        return Fail("nine-slice border wider than the picture:", argv[1]);
    }
    const std::vector<uint8_t> file =
        eng::pixelfile::Encode({image.width, image.height, static_cast<uint32_t>(scale), slice}, rgba.data());
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) return Fail("cannot write", argv[2]);
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if (std::fclose(out) != 0 || !written) {
        std::remove(argv[2]);
        return Fail("cannot write", argv[2]);
    }
    return 0;
}
