#pragma once
// The baked art's pixel file (art/<resource path>.pix): straight RGBA, rows from the top, as
// one LZ4 block; a picture of at most 256 colours (the browser build's art, its colours
// reduced by pngquant) as a palette and one index a texel, a quarter of the bytes for LZ4 and
// for the download's compression on top. It decodes some fifty times faster than the PNG it is
// baked from (inflate was nine tenths of a scene load) at about the PNG's size on disk; the
// figures are in docs/performance.md. Little-endian:
//   bytes 0-3 "MGPX", 4-7 version, 8-11 width, 12-15 height (texels), 16-19 art pixels per
//   texel (2 for art baked at half size), 20-35 the nine-slice border in texels (left,
//   bottom, right, top; all zero for art drawn whole), 36-39 palette colours (0: none, the
//   block holds RGBA), 40-43 block size, then the palette's RGBA colours, then the block.
// Self-contained (LZ4 and the standard library only): the build's art baker compiles it too.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng::pixelfile {

inline constexpr uint32_t kVersion = 4;
inline constexpr size_t kHeaderBytes = 44;
inline constexpr uint32_t kMaxPaletteColours = 256;
inline constexpr uint32_t kMaxArtPixelsPerTexel = 8;
// Far beyond any art of ours; a damaged file must not ask for gigabytes.
inline constexpr uint32_t kMaxSide = 8192;

// Where a picture drawn at any size keeps its edges: the corners as they are, the edges
// stretched along, the middle both ways (a panel's frame from a small picture).
struct Slice {
    uint32_t left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Slice&) const = default;
};

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t artPixelsPerTexel = 1;
    Slice slice = {};
    uint32_t paletteColours = 0;  // as read; Encode chooses for itself
    size_t pixelBytes() const { return size_t{width} * height * 4; }
};

// The whole file for a picture (rows `width * 4` bytes apart), compressed as tightly as
// LZ4 goes (baking is once, loading is every scene), with a palette when the picture has few
// enough colours.
std::vector<uint8_t> Encode(const Header& header, const uint8_t* rgba);
// False with `error` saying what is wrong when `file` is not a whole pixel file.
bool ReadHeader(std::span<const uint8_t> file, Header& header, std::string& error);
// Decodes a file whose header was read into `out`, which holds header.pixelBytes().
bool Decode(std::span<const uint8_t> file, const Header& header, uint8_t* out, std::string& error);
// Reads a whole file; false when it cannot be opened or read.
bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes);

enum class LoadResult { Ok, Missing, Damaged };
// Reads and decodes a file into `pixels` (rows from the top); `error` says what is wrong
// with a damaged one.
LoadResult Load(const std::string& path, Header& header, std::vector<uint8_t>& pixels, std::string& error);

}  // namespace eng::pixelfile
