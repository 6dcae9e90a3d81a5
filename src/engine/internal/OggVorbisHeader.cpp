#include "engine/internal/OggVorbisHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace eng {
namespace {

// An Ogg page: "OggS", version, flags, granule position (8), serial (4), sequence (4),
// checksum (4), the segment count, the segment table, then the body.
constexpr size_t kPageHeaderBytes = 27;
constexpr size_t kGranuleAt = 6;
constexpr size_t kSerialAt = 14;
constexpr size_t kSegmentsAt = 26;
constexpr uint8_t kLastPageFlag = 4;
constexpr size_t kLongestPage = kPageHeaderBytes + 255 + 255 * 255;
// The identification packet: 1, "vorbis", version (4), channels (1), rate (4), ...
constexpr size_t kIdentificationBytes = 16;

uint64_t LittleEndian(const uint8_t* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// The page starting at `page` fills the buffer to its end exactly.
bool IsWholeLastPage(const std::vector<uint8_t>& tail, size_t page) {
    if (tail.size() - page < kPageHeaderBytes) return false;
    const size_t segments = tail[page + kSegmentsAt];
    if (tail.size() - page < kPageHeaderBytes + segments) return false;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += tail[page + kPageHeaderBytes + i];
    return page + kPageHeaderBytes + segments + body == tail.size() && (tail[page + 5] & kLastPageFlag) != 0;
}

}  // namespace

std::optional<OggVorbisHeader> ReadOggVorbisHeader(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto size = static_cast<size_t>(in.tellg());
    // The first page holds the identification packet alone, in one segment.
    std::vector<uint8_t> first(kPageHeaderBytes + 1 + kIdentificationBytes);
    in.seekg(0);
    if (size < first.size() ||
        !in.read(reinterpret_cast<char*>(first.data()), static_cast<std::streamsize>(first.size()))) {
        return std::nullopt;
    }
    const uint8_t* id = &first[kPageHeaderBytes + 1];
    if (std::memcmp(first.data(), "OggS", 4) != 0 || first[kSegmentsAt] != 1 || id[0] != 1 ||
        std::memcmp(id + 1, "vorbis", 6) != 0) {
        return std::nullopt;
    }
    OggVorbisHeader header;
    header.channels = id[11];
    header.frequency = static_cast<int>(LittleEndian(id + 12, 4));
    if (header.channels < 1 || header.frequency <= 0) return std::nullopt;

    const size_t tailBytes = std::min(size, kLongestPage);
    std::vector<uint8_t> tail(tailBytes);
    in.seekg(static_cast<std::streamoff>(size - tailBytes));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tailBytes))) return std::nullopt;
    // From the end back to the page that ends the file (the bytes "OggS" may also occur
    // inside a page's body).
    for (size_t page = tailBytes - kPageHeaderBytes + 1; page-- > 0;) {
        if (std::memcmp(&tail[page], "OggS", 4) != 0 || !IsWholeLastPage(tail, page) ||
            std::memcmp(&tail[page + kSerialAt], &first[kSerialAt], 4) != 0) {
            continue;
        }
        header.frames = static_cast<size_t>(LittleEndian(&tail[page + kGranuleAt], 8));
        return header;
    }
    return std::nullopt;
}

}  // namespace eng
