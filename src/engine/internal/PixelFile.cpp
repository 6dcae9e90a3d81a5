/*
 * Turns RGBA pictures into a compact file and back, with LZ4 doing the compression. Encode tries
 * to index the texels through Palettize, compresses either the indices or the raw RGBA with
 * Compress, then fills in the header. Load goes the other way: ReadFile, then ReadHeader, then
 * Decode. Decode relies on ReadHeader having accepted the same bytes, because that is where the
 * sides, palette count and file length are checked before they drive sizes and offsets. No state
 * is kept between calls.
 */
#include "engine/internal/PixelFile.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace eng::pixelfile {
namespace {

constexpr char kMagic[4] = {'M', 'G', 'P', 'X'};

void Put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Get32(const uint8_t* at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
    return v;
}

// The picture's colours in the order they first appear and each texel's index among them;
// false when it has more than a palette holds.
bool Palettize(const uint8_t* rgba, size_t texels, std::vector<uint32_t>& colours, std::vector<uint8_t>& indices) {
    std::unordered_map<uint32_t, uint8_t> index;
    indices.resize(texels);
    for (size_t i = 0; i < texels; ++i) {
        uint32_t colour;
        // Alpha is part of the key, so texels share an entry only when all four bytes match. The
        // number depends on the machine's byte order, but copying it back out gives the same RGBA
        // bytes.
        std::memcpy(&colour, rgba + i * 4, 4);
        auto [it, added] = index.try_emplace(colour, static_cast<uint8_t>(colours.size()));
        if (added) {
            // Exactly 256 colours fit. The 257th was given index 256 cut down to 0, but the
            // attempt ends here before that index is used.
            if (colours.size() == kMaxPaletteColours) return false;
            colours.push_back(colour);
        }
        indices[i] = it->second;
    }
    return true;
}

int Compress(const uint8_t* in, size_t size, std::vector<uint8_t>& file, size_t at) {
    // Room for LZ4's worst case, which is larger than the input; Encode trims the rest once the
    // packed size is known.
    file.resize(at + static_cast<size_t>(LZ4_compressBound(static_cast<int>(size))));
    return LZ4_compress_HC(reinterpret_cast<const char*>(in), reinterpret_cast<char*>(&file[at]),
                           static_cast<int>(size), static_cast<int>(file.size() - at), LZ4HC_CLEVEL_MAX);
}

}  // namespace

std::vector<uint8_t> Encode(const Header& header, const uint8_t* rgba) {
    const size_t texels = size_t{header.width} * header.height;
    std::vector<uint32_t> colours;
    std::vector<uint8_t> indices;
    const bool palette = Palettize(rgba, texels, colours, indices);
    // A failed attempt leaves 256 colours behind. The list must be empty for the header to say
    // RGBA and for the block to follow it directly.
    if (!palette) colours.clear();
    // With 3 colours the block starts at 44 + 12 = 56.
    const size_t blockAt = kHeaderBytes + colours.size() * 4;
    std::vector<uint8_t> file;
    // The block is written before the header, since Compress sizes the file and its result goes
    // into bytes 40-43.
    const int packed =
        palette ? Compress(indices.data(), texels, file, blockAt) : Compress(rgba, header.pixelBytes(), file, blockAt);
    std::memcpy(file.data(), kMagic, 4);
    Put32(&file[4], kVersion);
    Put32(&file[8], header.width);
    Put32(&file[12], header.height);
    Put32(&file[16], header.artPixelsPerTexel);
    Put32(&file[20], header.slice.left);
    Put32(&file[24], header.slice.bottom);
    Put32(&file[28], header.slice.right);
    Put32(&file[32], header.slice.top);
    Put32(&file[36], static_cast<uint32_t>(colours.size()));
    Put32(&file[40], static_cast<uint32_t>(packed));
    if (!colours.empty()) std::memcpy(&file[kHeaderBytes], colours.data(), colours.size() * 4);
    file.resize(blockAt + static_cast<size_t>(packed));
    return file;
}

bool ReadHeader(std::span<const uint8_t> file, Header& header, std::string& error) {
    // The length is tested first, so that the fixed offsets read below, up to byte 43, exist.
    if (file.size() < kHeaderBytes || std::memcmp(file.data(), kMagic, 4) != 0) {
        error = "not a pixel file";
        return false;
    }
    if (const uint32_t version = Get32(&file[4]); version != kVersion) {
        error = "pixel file version " + std::to_string(version) + ", this program reads " + std::to_string(kVersion);
        return false;
    }
    // Filled before the checks, so after a false return `header` may hold rejected values.
    header = {Get32(&file[8]),
              Get32(&file[12]),
              Get32(&file[16]),
              {Get32(&file[20]), Get32(&file[24]), Get32(&file[28]), Get32(&file[32])},
              Get32(&file[36])};
    if (header.width == 0 || header.height == 0 || header.width > kMaxSide || header.height > kMaxSide) {
        error = "picture of " + std::to_string(header.width) + "x" + std::to_string(header.height) + " texels";
        return false;
    }
    if (header.artPixelsPerTexel == 0 || header.artPixelsPerTexel > kMaxArtPixelsPerTexel) {
        error = std::to_string(header.artPixelsPerTexel) + " art pixels per texel";
        return false;
    }
    const Slice& slice = header.slice;
    // Added in 64 bits: borders of 4294967295 and 2 would wrap to 1 in 32 bits and pass.
    if (uint64_t{slice.left} + slice.right > header.width || uint64_t{slice.bottom} + slice.top > header.height) {
        error = "nine-slice border wider than the picture";
        return false;
    }
    if (header.paletteColours > kMaxPaletteColours) {
        error = std::to_string(header.paletteColours) + " palette colours";
        return false;
    }
    // The palette count is at most 256 by now, so its product stays within 1024 bytes.
    if (uint64_t{Get32(&file[40])} + kHeaderBytes + header.paletteColours * 4 != file.size()) {
        error = "cut short or padded";
        return false;
    }
    return true;
}

bool Decode(std::span<const uint8_t> file, const Header& header, uint8_t* out, std::string& error) {
    const size_t blockAt = kHeaderBytes + size_t{header.paletteColours} * 4;
    // Cannot wrap below zero for a file that ReadHeader accepted with this header.
    const size_t block = file.size() - blockAt;
    const size_t texels = size_t{header.width} * header.height;
    // Indexed texels are unpacked into the last quarter of `out`, then widened from the front:
    // texel i's colour (bytes 4i..4i+3) never reaches an index not yet read (byte 3n+i or later).
    const size_t raw = header.paletteColours ? texels : header.pixelBytes();
    uint8_t* into = header.paletteColours ? out + texels * 3 : out;
    if (block > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "block too large";
        return false;
    }
    // `raw` fits an int: the largest picture takes 8192 * 8192 * 4 = 268435456 bytes.
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(&file[blockAt]), reinterpret_cast<char*>(into),
                                        static_cast<int>(block), static_cast<int>(raw));
    if (got < 0 || static_cast<size_t>(got) != raw) {
        error = "damaged pixel block";
        return false;
    }
    if (header.paletteColours == 0) return true;
    uint32_t palette[kMaxPaletteColours] = {};
    std::memcpy(palette, &file[kHeaderBytes], size_t{header.paletteColours} * 4);
    for (size_t i = 0; i < texels; ++i) {
        // Taken out before the copy below: with 4 texels, the last colour covers bytes 12-15 and
        // its own index sits at byte 15.
        const uint8_t index = into[i];
        if (index >= header.paletteColours) {
            error = "texel colour outside the palette";
            return false;
        }
        std::memcpy(out + i * 4, &palette[index], 4);
    }
    return true;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    // A failed seek or ftell leaves -1 here, which ends the read before the resize.
    ok = size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    std::fclose(f);
    return ok;
}

LoadResult Load(const std::string& path, Header& header, std::vector<uint8_t>& pixels, std::string& error) {
    std::vector<uint8_t> file;
    // This result leaves `error` untouched; only damaged files set it.
    if (!ReadFile(path, file)) return LoadResult::Missing;
    if (!ReadHeader(file, header, error)) return LoadResult::Damaged;
    pixels.resize(header.pixelBytes());
    return Decode(file, header, pixels.data(), error) ? LoadResult::Ok : LoadResult::Damaged;
}

}  // namespace eng::pixelfile
