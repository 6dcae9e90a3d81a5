/*
 * Converts between float samples and 16-bit PCM WAV bytes. Both directions work on a whole file
 * image in memory: the writer builds it and writes it out in one go, the reader loads it and walks
 * its chunks by offset. The small helpers fix the byte order as little-endian whatever the host
 * uses. The Get helpers and TagIs check no bounds, so callers must do that first.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace soundgen {

namespace {

void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The unsigned char cast stops bytes of 0x80 and above from sign-extending into the higher bits.
std::uint32_t GetU32(const std::vector<char>& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}
std::uint16_t GetU16(const std::vector<char>& in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}
bool TagIs(const std::vector<char>& in, std::size_t at, const char* tag) {
    return std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field except the samples: 4 for WAVE, 24 for the format chunk, 8
    // for the data chunk header.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps +1 within range; -1 becomes -32767, and 0.5 gives 16383.5,
        // rounded to 16384.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers both.
    if (!file) {
        throw WavError(path.string() + ": cannot write");
    }
}

WavData ReadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw WavError(path.string() + ": cannot open");
    }
    const std::vector<char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 12 || !TagIs(in, 0, "RIFF") || !TagIs(in, 8, "WAVE")) {
        throw WavError(path.string() + ": not a RIFF/WAVE file");
    }
    WavData wav;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::uint32_t size = GetU32(in, at + 4);
        const std::size_t body = at + 8;
        if (body + size > in.size()) {
            throw WavError(path.string() + ": chunk runs past the end of the file");
        }
        // The 16-byte minimum covers the furthest read, at body + 14; longer format chunks pass
        // and their extra bytes are skipped.
        if (TagIs(in, at, "fmt ") && size >= 16) {
            if (GetU16(in, body) != 1) {
                throw WavError(path.string() + ": not PCM");
            }
            wav.channels = GetU16(in, body + 2);
            wav.sampleRate = static_cast<int>(GetU32(in, body + 4));
            wav.bitsPerSample = GetU16(in, body + 14);
            haveFormat = true;
        } else if (TagIs(in, at, "data")) {
            if (!haveFormat || wav.bitsPerSample != 16 || wav.channels < 1) {
                throw WavError(path.string() + ": only 16-bit PCM after a format chunk is read");
            }
            const std::size_t frame = 2u * static_cast<std::size_t>(wav.channels);
            // Steps by whole frames but reads just the first sample of each; an incomplete last
            // frame is dropped.
            for (std::size_t i = body; i + frame <= body + size; i += frame) {
                wav.samples.push_back(static_cast<std::int16_t>(GetU16(in, i)) / 32768.0f);
            }
            return wav;
        }
        // Chunks are padded to even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at = body + size + (size & 1u);
    }
    throw WavError(path.string() + ": no data chunk");
}

}  // namespace soundgen
