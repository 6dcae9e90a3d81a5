/*
 * Builds clips from WAV and Ogg Vorbis files and puts off the costly decoding. A load by name runs
 * the installed loader, which picks OpenWav or OpenOgg; both take only format and length from the
 * header, except that a compressed WAV is decoded at once. The first samples() call on a deferred
 * WAV decodes the file, and an empty file_ marks that as done. This happens in a const method, so
 * samples_ and frames_ can change after construction.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "engine/AssetPaths.h"
#include "engine/Log.h"
#include "engine/internal/OggVorbisHeader.h"
#include "engine/scene/Resources.h"

namespace eng {

namespace {
constexpr uint16_t kWavPcm = 1;
constexpr uint16_t kWavFloat = 3;
constexpr size_t kFormatBytes = 16;  // the PCM part of the "fmt " chunk

struct Decoded {
    std::vector<int16_t> samples;
    int frequency = 0;
    int channels = 1;
};

struct WavHeader {
    uint16_t encoding = 0;
    int frequency = 0;
    int channels = 0;
    int bitsPerSample = 0;
    size_t dataBytes = 0;
};

// Builds the value from the highest byte down, whatever the machine's own byte order: 44 AC 00 00
// gives 0xAC44, which is 44100. The result holds four bytes at most.
uint32_t LittleEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// The "fmt " and "data" chunks' facts, read without the samples; nothing when malformed or
// when the data chunk does not fit in the file.
std::optional<WavHeader> ReadWavHeader(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return std::nullopt;
    WavHeader header;
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const uint32_t size = LittleEndian(chunk.data() + 4, 4);
        if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // The format has to come first, since the length of the data cannot be turned into
            // frames without it.
            if (!haveFormat) return std::nullopt;
            // A data chunk longer than the file is a damaged file, and the decoder would
            // allocate all it claims (gigabytes) before finding that out.
            const std::streamoff at = in.tellg();
            // The jump to the end only measures what is left; both paths below return, so the
            // position need not be restored.
            in.seekg(0, std::ios::end);
            if (at < 0 || in.tellg() - at < static_cast<std::streamoff>(size)) return std::nullopt;
            header.dataBytes = size;
            return header;
        }
        std::streamoff skip = size + (size & 1);  // chunks are padded to even sizes
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && size >= kFormatBytes) {
            std::array<unsigned char, kFormatBytes> format{};
            if (!in.read(reinterpret_cast<char*>(format.data()), format.size())) break;
            header.encoding = static_cast<uint16_t>(LittleEndian(format.data(), 2));
            header.channels = static_cast<int>(LittleEndian(format.data() + 2, 2));
            header.frequency = static_cast<int>(LittleEndian(format.data() + 4, 4));
            header.bitsPerSample = static_cast<int>(LittleEndian(format.data() + 14, 2));
            // PCM needs whole bytes per sample for its length; a compressed encoding (IMA
            // ADPCM, 4 bits) is measured by SDL's decoder instead.
            const bool pcm = header.encoding == kWavPcm || header.encoding == kWavFloat;
            // At least one channel, and at least 8 bits for PCM, keep the frame size that OpenWav
            // divides by above zero.
            haveFormat = header.channels > 0 && (header.bitsPerSample >= 8 || !pcm);
            // The 16 bytes just read are taken off: an 18-byte chunk leaves 2 to skip.
            skip -= kFormatBytes;
        }
        in.seekg(skip, std::ios::cur);
    }
    return std::nullopt;
}

std::optional<Decoded> DecodeWav(const std::string& file) {
    if (!ReadWavHeader(file)) return std::nullopt;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &data, &bytes) == nullptr) return std::nullopt;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) < 0) {
        SDL_FreeWAV(data);
        return std::nullopt;
    }
    // SDL converts in place, so the buffer needs room for the grown data: 1000 bytes of 8-bit
    // sound with a len_mult of 2 need 2000.
    std::vector<Uint8> buffer(static_cast<size_t>(bytes) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (bytes > 0) std::memcpy(buffer.data(), data, bytes);  // an empty clip has no buffers at all
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    Decoded decoded;
    decoded.samples.resize(converted / sizeof(int16_t));
    if (!decoded.samples.empty()) {
        std::memcpy(decoded.samples.data(), buffer.data(), decoded.samples.size() * sizeof(int16_t));
    }
    decoded.frequency = spec.freq;
    decoded.channels = spec.channels;
    return decoded;
}
}  // namespace

// frames_ is computed from the members, not from the moved-from parameter, so samples_ and
// channels_ must stay declared before it. The floor of one channel keeps the division valid; five
// stereo samples count as two frames.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      frequency_(frequency),
      channels_(channels < 1 ? 1 : channels),
      frames_(samples_.size() / static_cast<size_t>(channels_)) {}

AudioClip::AudioClip(std::string name, std::string file, int frequency, int channels, size_t frames)
    : name_(std::move(name)),
      file_(std::move(file)),
      frequency_(frequency),
      channels_(channels < 1 ? 1 : channels),
      frames_(frames) {}

float AudioClip::length() const {
    // 66150 frames at 44100 Hz give 1.5 seconds; without a usable rate the length is 0 instead of
    // a division by zero.
    if (frequency_ <= 0) return 0;
    return static_cast<float>(frames_) / static_cast<float>(frequency_);
}

const std::vector<int16_t>& AudioClip::samples() const {
    if (file_.empty()) return samples_;
    // The header was read at load; a file gone or changed since plays as silence.
    std::optional<Decoded> decoded = DecodeWav(file_);
    // Cleared whatever the outcome, so a failed decode is not tried again on each call.
    file_.clear();
    // frequency_ and channels_ stay as they were at load, so samples of another format would play
    // at the wrong speed. On a mismatch samples_ stays empty and frames_, and with it length(),
    // drops to 0.
    if (decoded && decoded->frequency == frequency_ && decoded->channels == channels_) {
        samples_ = std::move(decoded->samples);
    }
    frames_ = samples_.size() / static_cast<size_t>(channels_);
    return samples_;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    if (auto clip = Resources::TryLoad<AudioClip>(name)) return clip;
    InstallLoader();  // in case no audio system has done it yet
    return Resources::Load<AudioClip>(name);
}

void AudioClip::InstallLoader() {
    Resources::SetLoader<AudioClip>([](const std::string& name) -> std::shared_ptr<AudioClip> {
        for (auto [extension, open] : {std::pair{".wav", &OpenWav}, std::pair{".ogg", &OpenOgg}}) {
            const std::string file = AssetFile("sound/" + name + extension);
            if (!std::filesystem::exists(file)) continue;
            if (auto clip = open(file, name)) return clip;
            // The first file that exists decides: a damaged .wav ends the search even when an .ogg
            // stands beside it.
            Log::Error("AudioClip: " + file + " is damaged or not a clip the game can play");
            return nullptr;
        }
        return nullptr;
    });
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& file, std::string name) {
    std::optional<Decoded> decoded = DecodeWav(file);
    if (!decoded) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), std::move(decoded->samples), decoded->frequency,
                                       decoded->channels);
}

std::shared_ptr<AudioClip> AudioClip::OpenWav(const std::string& file, std::string name) {
    std::optional<WavHeader> header = ReadWavHeader(file);
    if (!header) return nullptr;
    if (header->encoding != kWavPcm && header->encoding != kWavFloat) return LoadWav(file, std::move(name));
    // 16-bit stereo takes 2 × 2 = 4 bytes a frame, so 400000 data bytes are 100000 frames.
    const size_t frameBytes = static_cast<size_t>(header->channels) * static_cast<size_t>(header->bitsPerSample / 8);
    return std::make_shared<AudioClip>(std::move(name), file, header->frequency, header->channels,
                                       header->dataBytes / frameBytes);
}

std::shared_ptr<AudioClip> AudioClip::OpenOgg(const std::string& file, std::string name) {
    std::optional<OggVorbisHeader> header = ReadOggVorbisHeader(file);
    if (!header) return nullptr;
    auto clip =
        std::make_shared<AudioClip>(std::move(name), std::vector<int16_t>{}, header->frequency, header->channels);
    clip->encodedFile_ = file;
    // The constructor counted 0 frames from the empty samples, so the header's count is set here.
    // file_ stays empty, which keeps samples() from overwriting it.
    clip->frames_ = header->frames;
    return clip;
}

}  // namespace eng
