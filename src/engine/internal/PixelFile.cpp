#include "engine/internal/PixelFile.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstdio>
#include <cstring>
#include <limits>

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

}  // namespace

std::vector<uint8_t> Encode(const Header& header, const uint8_t* rgba) {
    const int raw = static_cast<int>(header.pixelBytes());
    std::vector<uint8_t> file(kHeaderBytes + static_cast<size_t>(LZ4_compressBound(raw)));
    const int packed =
        LZ4_compress_HC(reinterpret_cast<const char*>(rgba), reinterpret_cast<char*>(&file[kHeaderBytes]), raw,
                        static_cast<int>(file.size() - kHeaderBytes), LZ4HC_CLEVEL_MAX);
    std::memcpy(file.data(), kMagic, 4);
    Put32(&file[4], kVersion);
    Put32(&file[8], header.width);
    Put32(&file[12], header.height);
    Put32(&file[16], header.artPixelsPerTexel);
    Put32(&file[20], header.slice.left);
    Put32(&file[24], header.slice.bottom);
    Put32(&file[28], header.slice.right);
    Put32(&file[32], header.slice.top);
    Put32(&file[36], static_cast<uint32_t>(packed));
    file.resize(kHeaderBytes + static_cast<size_t>(packed));
    return file;
}

bool ReadHeader(std::span<const uint8_t> file, Header& header, std::string& error) {
    if (file.size() < kHeaderBytes || std::memcmp(file.data(), kMagic, 4) != 0) {
        error = "not a pixel file";
        return false;
    }
    if (const uint32_t version = Get32(&file[4]); version != kVersion) {
        error = "pixel file version " + std::to_string(version) + ", this program reads " + std::to_string(kVersion);
        return false;
    }
    header = {Get32(&file[8]),
              Get32(&file[12]),
              Get32(&file[16]),
              {Get32(&file[20]), Get32(&file[24]), Get32(&file[28]), Get32(&file[32])}};
    if (header.width == 0 || header.height == 0 || header.width > kMaxSide || header.height > kMaxSide) {
        error = "picture of " + std::to_string(header.width) + "x" + std::to_string(header.height) + " texels";
        return false;
    }
    if (header.artPixelsPerTexel == 0 || header.artPixelsPerTexel > kMaxArtPixelsPerTexel) {
        error = std::to_string(header.artPixelsPerTexel) + " art pixels per texel";
        return false;
    }
    const Slice& slice = header.slice;
    if (uint64_t{slice.left} + slice.right > header.width || uint64_t{slice.bottom} + slice.top > header.height) {
        error = "nine-slice border wider than the picture";
        return false;
    }
    if (Get32(&file[36]) != file.size() - kHeaderBytes) {
        error = "cut short or padded";
        return false;
    }
    return true;
}

bool Decode(std::span<const uint8_t> file, const Header& header, uint8_t* out, std::string& error) {
    const size_t block = file.size() - kHeaderBytes;
    const size_t raw = header.pixelBytes();
    if (block > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "block too large";
        return false;
    }
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(&file[kHeaderBytes]),
                                        reinterpret_cast<char*>(out), static_cast<int>(block), static_cast<int>(raw));
    if (got < 0 || static_cast<size_t>(got) != raw) {
        error = "damaged pixel block";
        return false;
    }
    return true;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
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
    if (!ReadFile(path, file)) return LoadResult::Missing;
    if (!ReadHeader(file, header, error)) return LoadResult::Damaged;
    pixels.resize(header.pixelBytes());
    return Decode(file, header, pixels.data(), error) ? LoadResult::Ok : LoadResult::Damaged;
}

}  // namespace eng::pixelfile
