// Packs a baked PNG into the game's pixel file (src/engine/PixelFile.h).
//   artpack IN.png OUT.pix [ART_PIXELS_PER_TEXEL]   (2 for art drawn at half size; default 1)
// Fails, writing nothing, when the PNG cannot be read or is larger than the game accepts.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/PixelFile.h"

namespace {

int Fail(const char* what, const char* file) {
    std::fprintf(stderr, "artpack: %s %s\n", what, file);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const long scale = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 1;
    if ((argc != 3 && argc != 4) || scale < 1 || scale > eng::pixelfile::kMaxArtPixelsPerTexel) {
        std::fprintf(stderr, "usage: artpack IN.png OUT.pix [ART_PIXELS_PER_TEXEL]\n");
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
    const std::vector<uint8_t> file = eng::pixelfile::Encode({image.width, image.height, static_cast<uint32_t>(scale)}, rgba.data());
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) return Fail("cannot write", argv[2]);
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if (std::fclose(out) != 0 || !written) {
        std::remove(argv[2]);
        return Fail("cannot write", argv[2]);
    }
    return 0;
}
