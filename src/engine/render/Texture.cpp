/*
 * Stores texels as bytes or floats, four channels each with rows from the top, while callers count
 * y from the bottom. Edits gather in pending_ as one rectangle; Apply moves it to lastApplied_ and
 * raises version_. A renderer can then ask StaleRegion what its copy lacks, fetch it with
 * ReadRgba8 and keep the copy in the slot NativeFor gives it. Replacing the whole picture applies
 * at once, whereas SetPixel and SetPixels wait for the caller's Apply.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/internal/ArtDecoder.h"
#include "engine/internal/PixelFile.h"

namespace eng {
namespace {

// Rounds to nearest as lround does for these non-negative values, without a call per channel:
// a float layer is converted a texel at a time wherever it was edited.
uint8_t ToByte(float v) { return static_cast<uint8_t>(mathf::Clamp01(v) * 255.0f + 0.5f); }

// Atomic, so textures created on different threads still get distinct numbers.
uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

// An empty side has to be skipped, or its 0, 0 corner would stretch the result to the origin. {2,
// 3, 1, 1} with {5, 1, 1, 1} gives {2, 1, 4, 3}, the smallest rectangle around both.
TexelRect TexelRect::Union(const TexelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), serial_(NextSerial()) {
    const size_t n = static_cast<size_t>(width_) * height_ * 4;
    if (format_ == TextureFormat::RGBA32)
        bytes_.assign(n, 0);
    else
        floats_.assign(n, 0.0f);
    // The Apply here takes version_ from 1 to 2, so a copy at version 0, as in a fresh NativeSlot,
    // is never just one step behind and is told to fetch everything.
    MarkAll();
    Apply();
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const uint8_t* rgba, int pitch) {
    auto t = std::make_shared<Texture>(width, height);
    t->Assign(width, height, rgba, pitch);
    return t;
}

std::shared_ptr<Texture> Texture::FromArgb(int width, int height, const uint32_t* argb, int pitch) {
    auto t = std::make_shared<Texture>(1, 1);
    t->AssignArgb(width, height, argb, pitch);
    return t;
}

// The pixels decode straight into the buffer the texture keeps: a full-screen background
// is 9.6 MiB, and a second copy would double the peak while it loads.
std::shared_ptr<Texture> Texture::LoadBaked(const std::string& file) {
    return FromDecoded(file, ArtDecoder::Decode(file));
}

std::shared_ptr<Texture> Texture::FromDecoded(const std::string& file, DecodedArt&& art) {
    if (art.result == pixelfile::LoadResult::Missing) return nullptr;
    if (art.result == pixelfile::LoadResult::Damaged) {
        Log::Error("Texture: " + file + " is damaged (" + art.error + ")");
        return nullptr;
    }
    const pixelfile::Header& header = art.header;
    // The 1x1 start is a cheap placeholder; size and texels are both replaced below. They must
    // agree, since every later access computes its offset from width_ and height_.
    auto t = std::make_shared<Texture>(1, 1);
    t->width_ = static_cast<int>(header.width);
    t->height_ = static_cast<int>(header.height);
    t->artPixelsPerTexel_ = static_cast<int>(header.artPixelsPerTexel);
    const pixelfile::Slice& slice = header.slice;
    t->bakedSlice_ = {static_cast<int>(slice.left), static_cast<int>(slice.bottom), static_cast<int>(slice.right),
                      static_cast<int>(slice.top)};
    t->bytes_ = std::move(art.texels);
    t->MarkAll();
    t->Apply();
    // Stored after Apply, which raises version_: with the versions equal, Opaque() returns the
    // decoder's answer without scanning the texels.
    t->opaque_ = art.opaque;
    t->opaqueVersion_ = t->version_;
    return t;
}

// Byte textures are written row by row in place; a float texture's rows go through one row of
// bytes and are converted.
template <typename WriteRow>
void Texture::Replace(int width, int height, WriteRow writeRow) {
    // Set before any row is written, because the callbacks take their row length from width_.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    const size_t row = static_cast<size_t>(width_) * 4;
    if (format_ == TextureFormat::RGBA32) {
        bytes_.resize(row * height_);
        for (int y = 0; y < height_; ++y) writeRow(y, &bytes_[y * row]);
    } else {
        floats_.resize(row * height_);
        std::vector<uint8_t> bytes(row);
        for (int y = 0; y < height_; ++y) {
            writeRow(y, bytes.data());
            std::transform(bytes.begin(), bytes.end(), floats_.begin() + static_cast<std::ptrdiff_t>(y * row),
                           [](uint8_t b) { return b / 255.0f; });
        }
    }
    MarkAll();
    Apply();
}

void Texture::Assign(int width, int height, const uint8_t* rgba, int pitch) {
    Replace(width, height, [&](int y, uint8_t* out) {
        // The pitch is in bytes and may exceed the row's own length; the padding is skipped.
        std::memcpy(out, rgba + static_cast<size_t>(y) * pitch, static_cast<size_t>(width_) * 4);
    });
}

void Texture::AssignArgb(int width, int height, const uint32_t* argb, int pitch) {
    Replace(width, height, [&](int y, uint8_t* out) {
        // The pitch counts bytes, not words, so the row is found through a byte pointer.
        const auto* words =
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(argb) + static_cast<size_t>(y) * pitch);
        for (int x = 0; x < width_; ++x, out += 4) {
            const uint32_t w = words[x];
            // Shifts pick the channels whatever the machine's byte order: 0x80FF4000 is stored as
            // FF, 40, 00, 80.
            out[0] = static_cast<uint8_t>(w >> 16);
            out[1] = static_cast<uint8_t>(w >> 8);
            out[2] = static_cast<uint8_t>(w);
            out[3] = static_cast<uint8_t>(w >> 24);
        }
    });
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Index flips y: in a texture 10 wide and 4 high, (2, 0) is texel 3 * 10 + 2 = 32, so its red
    // is at 128.
    const size_t i = Index(x, y) * 4;
    if (format_ == TextureFormat::RGBAFloat) return {floats_[i], floats_[i + 1], floats_[i + 2], floats_[i + 3]};
    return {bytes_[i] / 255.0f, bytes_[i + 1] / 255.0f, bytes_[i + 2] / 255.0f, bytes_[i + 3] / 255.0f};
}

float Texture::Alpha(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const size_t i = Index(x, y) * 4 + 3;
    return format_ == TextureFormat::RGBAFloat ? floats_[i] : bytes_[i] / 255.0f;
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = Index(x, y) * 4;
    // Float textures keep values outside 0 to 1 as given; byte textures clamp and round them.
    if (format_ == TextureFormat::RGBAFloat) {
        floats_[i] = c.r;
        floats_[i + 1] = c.g;
        floats_[i + 2] = c.b;
        floats_[i + 3] = c.a;
    } else {
        bytes_[i] = ToByte(c.r);
        bytes_[i + 1] = ToByte(c.g);
        bytes_[i + 2] = ToByte(c.b);
        bytes_[i + 3] = ToByte(c.a);
    }
    // Regions count rows from the top, hence the flip. They merge into one bounding rectangle, so
    // edits in two opposite corners mark the whole texture.
    pending_ = pending_.Union({x, height_ - 1 - y, 1, 1});
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
    }
    return out;
}

void Texture::SetPixels(const std::vector<Color>& pixels) {
    // Checked before anything is written, so a refused list leaves the texture untouched.
    if (pixels.size() != static_cast<size_t>(width_) * height_) {
        Log::Error("Texture: SetPixels with " + std::to_string(pixels.size()) + " colours for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return;
    }
    size_t k = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) SetPixel(x, y, pixels[k++]);
    }
}

void Texture::MarkAll() { pending_ = {0, 0, width_, height_}; }

// Without edits the version still rises, but lastApplied_ is empty, so a copy one version behind
// has nothing to fetch.
void Texture::Apply() {
    lastApplied_ = pending_;
    pending_ = {};
    ++version_;
}

// The answer is cached per version. Float textures start out false, which also keeps the loop from
// running; for bytes it visits each alpha, from offset 3 in steps of 4.
bool Texture::Opaque() const {
    if (opaqueVersion_ != version_) {
        opaqueVersion_ = version_;
        opaque_ = format_ == TextureFormat::RGBA32;
        for (size_t i = 3; opaque_ && i < bytes_.size(); i += 4) opaque_ = bytes_[i] == 0xff;
    }
    return opaque_;
}

// One region is remembered, that of the last Apply. At version 7, a copy from 6 needs just that
// region, while one from 5 also missed an earlier Apply and gets the full rectangle.
TexelRect Texture::StaleRegion(uint64_t version) const {
    if (version == version_) return {};
    if (version + 1 == version_) return lastApplied_;
    return {0, 0, width_, height_};
}

// The region is not clamped, so it must lie inside the texture, and out must hold r.height rows at
// the given pitch.
void Texture::ReadRgba8(const TexelRect& r, uint8_t* out, int pitch) const {
    const size_t row = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < r.height; ++y) {
        const size_t src = (r.y + y) * row + static_cast<size_t>(r.x) * 4;
        uint8_t* dst = out + static_cast<size_t>(y) * pitch;
        if (format_ == TextureFormat::RGBA32) {
            std::memcpy(dst, &bytes_[src], static_cast<size_t>(r.width) * 4);
        } else {
            for (int i = 0; i < r.width * 4; ++i) dst[i] = ToByte(floats_[src + i]);
        }
    }
}

Texture::NativeSlot& Texture::NativeFor(uint64_t backend) const {
    for (NativeSlot& s : slots_) {
        if (s.backend == backend) return s;
    }
    // Backend 0 marks a free slot, so ids must be non-zero. A new backend takes slot 0 if free,
    // otherwise slot 1, even when that is in use: a third backend evicts the second.
    NativeSlot& s = slots_[0].backend == 0 ? slots_[0] : slots_[1];
    // The reset drops the evicted backend's handle and sets the version to 0, so the new owner
    // starts without a copy.
    s = NativeSlot{};
    s.backend = backend;
    return s;
}

}  // namespace eng
