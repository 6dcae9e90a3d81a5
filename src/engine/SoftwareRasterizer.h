#pragma once
// Draws textured and solid parallelograms into an opaque 32-bit frame (RGBA bytes,
// premultiplied, rows from the top) with nearest-texel sampling and alpha blending. Pixel
// centres are sampled, so quads that share an edge neither overlap nor leave a gap. This is
// the inner loop of the off-screen renderer; it allocates nothing while drawing.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/ScreenQuad.h"

namespace eng {

class SoftwareRasterizer {
public:
    // Texels as premultiplied RGBA bytes packed little-endian (R in the low byte), rows from
    // the top.
    struct Source {
        const uint32_t* texels = nullptr;
        int width = 0, height = 0;
    };
    // Coordinates below are in frame pixels with the origin at the top-left.
    void Resize(int width, int height);
    void Clear(Color c);
    void Fill(const ScreenQuad& q, Color c);
    // Texel coordinates (tu, tv) of the source, origin top-left: (tu0, tv0) at q.origin,
    // (tu1, tv0) at origin + axisU, (tu0, tv1) at origin + axisV.
    void Draw(const ScreenQuad& q, const Source& src, float tu0, float tv0, float tu1, float tv1, Color tint);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }

    static uint32_t Premultiply(Color c);
    static uint32_t PremultiplyBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

private:
    struct Span {
        int x0, x1;      // pixels [x0, x1) of the row
        float a, b;      // quad fractions at the centre of pixel x0
    };
    struct Setup;
    bool Prepare(const ScreenQuad& q, Setup& s) const;
    bool RowSpan(const Setup& s, int y, Span& span) const;
    struct Factors {
        uint32_t r, g, b, a;  // 0..256
    };
    template <bool kTinted>
    void DrawRows(const Setup& s, const Source& src, float tu0, float tv0, float tu1, float tv1, Factors f);

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace eng
