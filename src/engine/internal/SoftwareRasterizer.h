#pragma once
// Draws textured and solid parallelograms into an opaque 32-bit frame (RGBA bytes,
// premultiplied, rows from the top) with alpha blending. Textures are read in place, as
// straight-alpha RGBA, and premultiplied texel by texel while they are blended, so no
// renderer copy of the art is needed. Pixel centres are sampled, so quads that share an
// edge neither overlap nor leave a gap: nearest-texel, or bilinear for a picture drawn
// clearly larger than it is stored (the half-size backgrounds). A quad is first prepared
// (its edges, rows, texels and colour worked out once), then run over any range of rows:
// the renderer draws the frame band by band, so the rows being blended stay in the
// processor's cache, and bands can be drawn side by side. Nothing allocates here.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/ScreenQuad.h"

// The rows are drawn four pixels at a time with SSE2 where the target has it; everywhere
// else (ARM phones, the browser) the portable loops draw exactly the same pixels.
#if defined(__SSE2__) || defined(_M_X64)
#define MINIGAMES_RASTER_SSE2 1
#else
#define MINIGAMES_RASTER_SSE2 0
#endif

namespace eng {

class SoftwareRasterizer {
public:
    // Straight-alpha RGBA bytes, four a texel, rows from the top, one row after the other.
    struct Source {
        const uint8_t* texels = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // every texel's alpha 255
    };
    // Pictures drawn at least this many times their stored size on both axes are sampled
    // bilinearly: the backgrounds baked at half size (2 on the 1080-wide game screen, 1.7 in
    // the usual window). Below it nearest texels keep art drawn about its own size crisp,
    // sprites popping up by a fifth included; a window small enough to shrink the
    // backgrounds takes nearest texels throughout.
    static constexpr float kFilteredMagnification = 1.5f;
    // A prepared quad. Coordinates are frame pixels with the origin at the top-left.
    struct Op {
        float ax, ay, a0, bx, by, b0;  // quad fractions a, b at pixel centres: a0 + ax x + ay y
        int y0, y1;                    // rows [y0, y1) it may touch
        const uint8_t* texels;         // null: a solid fill of `solid`
        int texWidth;
        bool filtered;               // bilinear sampling (see kFilteredMagnification)
        int minU, maxU, minV, maxV;  // the source rectangle, in texels
        float tu0, tv0, du, dv;      // texel coordinates at a = b = 0 and their change to a = b = 1
        uint32_t solid;
        uint16_t factors[4];  // tint per channel (in the frame's layout), 0..256
        bool tinted;
        bool bgra;    // texels' red and blue swapped into the frame's layout
        bool opaque;  // every pixel it touches comes out opaque, whatever was there before
    };

    // Draws into a buffer of its own (pixels()), rows one after the other.
    void Resize(int width, int height);
    // Draws into someone else's pixels instead (a window's own), rows `pitch` pixels apart,
    // until the next Resize or Target.
    void Target(uint32_t* pixels, int width, int height, int pitch);
    // The frame's layout: RGBA bytes (R in the low byte), or BGRA (B in the low byte, as most
    // windows keep their pixels): red and blue trade places as texels and colours are drawn.
    void UseBgra(bool on) { bgra_ = on; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }

    // False when there is nothing to draw (flat, outside the frame, transparent).
    bool PrepareFill(const ScreenQuad& q, Color c, Op& op) const;
    // Texel coordinates (tu, tv) of the source, origin top-left: (tu0, tv0) at q.origin,
    // (tu1, tv0) at origin + axisU, (tu0, tv1) at origin + axisV.
    bool PrepareDraw(const ScreenQuad& q, const Source& src, float tu0, float tv0, float tu1, float tv1, Color tint,
                     Op& op) const;
    // Rows [rowBegin, rowEnd) of the frame; different row ranges may run on different threads.
    void Clear(Color c, int rowBegin, int rowEnd);
    void Run(const Op& op, int rowBegin, int rowEnd);
    // Whether the quad paints every pixel of rows [rowBegin, rowEnd) opaque: what was drawn
    // there before it (the clear included) cannot show, and need not be drawn.
    bool Covers(const Op& op, int rowBegin, int rowEnd) const;

    static constexpr bool kSimdAvailable = MINIGAMES_RASTER_SSE2 != 0;
    // The portable loops instead of the vector ones (for comparing the two).
    void UseSimd(bool on) { simd_ = on && kSimdAvailable; }
    bool usesSimd() const { return simd_; }
    // Nearest texels even for magnified pictures (off: for comparing the two, and for the
    // window without a GPU, SdlSoftwarePresenter).
    void UseFiltering(bool on) { filtering_ = on; }

    static uint32_t Premultiply(Color c);
    static uint32_t PremultiplyBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

private:
    struct Span {
        int x0, x1;  // pixels [x0, x1) of the row
        float a, b;  // quad fractions at the centre of pixel x0
    };
    bool PrepareEdges(const ScreenQuad& q, Op& op) const;
    bool RowSpan(const Op& op, int y, Span& span) const;
    template <bool kTinted, bool kFiltered>
    void DrawRows(const Op& op, int rowBegin, int rowEnd);
    void FillRow(uint32_t* row, int x0, int x1, uint32_t colour) const;

    uint32_t Layout(uint32_t rgba) const;

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    uint32_t* frame_ = nullptr;  // pixels_ or a Target's
    size_t pitch_ = 0;           // pixels
    bool bgra_ = false;
    bool simd_ = kSimdAvailable;
    bool filtering_ = true;
};

}  // namespace eng
