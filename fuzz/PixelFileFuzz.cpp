// libFuzzer target of the baked art's pixel files (LZ4). Whatever the bytes: no sanitizer
// report, no allocation beyond what the header may ask for, and a file that decodes encodes
// and decodes again to the same pixels.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/internal/PixelFile.h"

namespace pixelfile = eng::pixelfile;
using fuzzcheck::Require;

namespace {
// Larger pictures are read as headers only: decoding them would measure the machine's memory,
// not the reader.
constexpr std::size_t kMaxDecodedBytes = 16u << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    pixelfile::Header header;
    std::string error;
    if (!pixelfile::ReadHeader(file, header, error)) {
        Require(!error.empty());
        return 0;
    }
    Require(header.width <= pixelfile::kMaxSide && header.height <= pixelfile::kMaxSide);
    if (header.pixelBytes() > kMaxDecodedBytes) return 0;
    std::vector<std::uint8_t> pixels(header.pixelBytes());
    if (!pixelfile::Decode(file, header, pixels.data(), error)) return 0;
    const std::vector<std::uint8_t> encoded = pixelfile::Encode(header, pixels.data());
    pixelfile::Header again;
    Require(pixelfile::ReadHeader(encoded, again, error));
    std::vector<std::uint8_t> decoded(again.pixelBytes());
    Require(pixelfile::Decode(encoded, again, decoded.data(), error));
    Require(decoded == pixels);
    return 0;
}
