#pragma once
// A picture held in memory, readable and writable texel by texel: sprites' art, the text
// labels' rendered lines, and textures the game edits (the wipe-the-window layer). Texel
// coordinates have their origin at the bottom-left, x right and y up. Edits are on screen
// after the next Apply(): a renderer that keeps its own copy (the GPU's, the software
// renderer's of float textures) refreshes it then; the software renderer reads RGBA32
// texels in place, so there an edit may show at the next frame already.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/internal/PixelBuffer.h"

namespace eng {

enum class TextureFormat { RGBA32, RGBAFloat };

// A rectangle of texels in storage order: rows counted from the top.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    TexelRect Union(const TexelRect& o) const;
};

struct DecodedArt;

class Texture {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);  // transparent
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Straight-alpha RGBA bytes, rows from the top as in an image file.
    static std::shared_ptr<Texture> FromRgba(int width, int height, const uint8_t* rgba, int pitch);
    static std::shared_ptr<Texture> FromArgb(int width, int height, const uint32_t* argb, int pitch);
    // A baked pixel file (engine/internal/PixelFile.h). Null when there is none; null with an error
    // line when it is damaged or larger than pixelfile::kMaxSide either way.
    static std::shared_ptr<Texture> LoadBaked(const std::string& file);
    // The same from a file decoded elsewhere (the art's decoder thread): its texels adopted.
    static std::shared_ptr<Texture> FromDecoded(const std::string& file, DecodedArt&& art);

    int width() const { return width_; }
    // How many of the art's pixels one texel stands for: 2 for art baked at half size, which
    // sprites made from it draw at the art's own size.
    int artPixelsPerTexel() const { return artPixelsPerTexel_; }
    // The nine-slice border the art was baked with, in texels: left, bottom, right, top (all
    // zero: drawn whole). Sprites made from the texture take it as theirs.
    struct Slice {
        int left = 0, bottom = 0, right = 0, top = 0;
    };
    Slice bakedSlice() const { return bakedSlice_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    // What the texels take in memory.
    size_t byteSize() const { return bytes_.size() + floats_.size() * sizeof(float); }

    Color GetPixel(int x, int y) const;    // coordinates outside are clamped to the edge
    float Alpha(int x, int y) const;       // GetPixel's alpha alone, for tests texel by texel
    void SetPixel(int x, int y, Color c);  // coordinates outside are ignored
    // Every texel, row by row from the bottom row up.
    std::vector<Color> GetPixels() const;
    // The same order; a list of the wrong length is refused with an error line.
    void SetPixels(const std::vector<Color>& pixels);
    // Replaces size and content with straight RGBA bytes (rows from the top).
    void Assign(int width, int height, const uint8_t* rgba, int pitch);
    // The same from 32-bit words 0xAARRGGBB (what the font renderer gives), reordered as they
    // are copied: no converted copy in between.
    void AssignArgb(int width, int height, const uint32_t* argb, int pitch);
    // Makes the edits since the last Apply visible.
    void Apply();

    // ---- renderer side ----
    uint64_t version() const { return version_; }
    // Unique to this texture for the life of the process (an address may be reused by the
    // next texture; this never is): with version(), names exactly what a frame showed.
    uint64_t serial() const { return serial_; }
    // Every texel fully opaque (an RGBA32 texture; float ones say no). Worked out at the
    // first question after each Apply, stopping at the first texel that is not.
    bool Opaque() const;
    // What a copy made at `version` must refresh to be current (empty: nothing).
    TexelRect StaleRegion(uint64_t version) const;
    // Straight RGBA bytes of a region (storage order) into out, rows `pitch` bytes apart.
    void ReadRgba8(const TexelRect& region, uint8_t* out, int pitch) const;
    // The texels themselves, straight RGBA bytes in storage order; null for RGBAFloat.
    const uint8_t* rgba8() const { return format_ == TextureFormat::RGBA32 ? bytes_.data() : nullptr; }

    // Each renderer keeps its copy of the texture in a slot; two slots let the window and
    // the screenshot renderer share a texture without evicting each other every frame.
    struct NativeSlot {
        uint64_t backend = 0;  // 0: free
        uint64_t version = 0;
        int width = 0, height = 0;
        std::shared_ptr<void> handle;
    };
    NativeSlot& NativeFor(uint64_t backend) const;

private:
    size_t Index(int x, int yFromBottom) const { return static_cast<size_t>(height_ - 1 - yFromBottom) * width_ + x; }
    void MarkAll();
    // Sets the size, then has writeRow(y, out) write row y (from the top) as straight RGBA bytes.
    template <typename WriteRow>
    void Replace(int width, int height, WriteRow writeRow);

    int width_, height_;
    int artPixelsPerTexel_ = 1;
    Slice bakedSlice_;
    TextureFormat format_;
    std::vector<uint8_t, PixelAllocator<uint8_t>> bytes_;  // RGBA32: 4 bytes a texel, rows from the top
    std::vector<float> floats_;                            // RGBAFloat: 4 floats a texel, rows from the top
    TexelRect pending_;                                    // edited since the last Apply
    TexelRect lastApplied_;                                // what the last Apply changed
    uint64_t version_ = 1;
    uint64_t serial_;
    mutable uint64_t opaqueVersion_ = 0;  // the version opaque_ was worked out for
    mutable bool opaque_ = false;
    mutable NativeSlot slots_[2];
};

}  // namespace eng
