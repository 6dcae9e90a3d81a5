#include "engine/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kEpsilon = 1e-7f;

// d = s + d * (1 - alpha(s)) for premultiplied colours, two channels per multiply. The
// frame stays opaque, so its alpha byte is set rather than blended.
inline uint32_t Blend(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    const uint32_t inv = 256 - (a + (a >> 7));
    const uint32_t rb = (((d & 0x00ff00ffu) * inv) >> 8) & 0x00ff00ffu;
    const uint32_t ga = (((d >> 8) & 0x00ff00ffu) * inv) & 0xff00ff00u;
    return (s + rb + ga) | 0xff000000u;
}

inline uint32_t Put(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    return Blend(s, d);
}

inline uint32_t Factor(float v) { return static_cast<uint32_t>(std::lround(mathf::Clamp01(v) * 256.0f)); }

// Interval of x (pixel-centre coordinate) where 0 <= base + slope * x < 1.
inline bool Interval(float base, float slope, float& lo, float& hi) {
    if (std::fabs(slope) < kEpsilon) {
        if (base < 0 || base >= 1) return false;
        lo = -1e30f;
        hi = 1e30f;
        return true;
    }
    const float x0 = -base / slope, x1 = (1 - base) / slope;
    lo = std::min(x0, x1);
    hi = std::max(x0, x1);
    return true;
}

}  // namespace

struct SoftwareRasterizer::Setup {
    float ax, ay, a0;  // a(x, y) = a0 + ax * x + ay * y at pixel centres
    float bx, by, b0;
    int y0, y1;        // rows [y0, y1)
};

uint32_t SoftwareRasterizer::PremultiplyBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return mul(r) | (mul(g) << 8) | (mul(b) << 16) | (static_cast<uint32_t>(a) << 24);
}

uint32_t SoftwareRasterizer::Premultiply(Color c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255.0f)); };
    return PremultiplyBytes(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void SoftwareRasterizer::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.resize(static_cast<size_t>(width_) * height_);
}

void SoftwareRasterizer::Clear(Color c) {
    c.a = 1;
    std::fill(pixels_.begin(), pixels_.end(), Premultiply(c));
}

bool SoftwareRasterizer::Prepare(const ScreenQuad& q, Setup& s) const {
    const float det = q.Determinant();
    if (std::fabs(det) < 1e-6f) return false;
    s.ax = q.axisV.y / det;
    s.ay = -q.axisV.x / det;
    s.a0 = -(q.origin.x * s.ax + q.origin.y * s.ay);
    s.bx = -q.axisU.y / det;
    s.by = q.axisU.x / det;
    s.b0 = -(q.origin.x * s.bx + q.origin.y * s.by);
    const float ys[4] = {q.origin.y, q.origin.y + q.axisU.y, q.origin.y + q.axisV.y,
                         q.origin.y + q.axisU.y + q.axisV.y};
    const float top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    s.y0 = std::max(0, static_cast<int>(std::floor(top)));
    s.y1 = std::min(height_, static_cast<int>(std::ceil(bottom)));
    return s.y0 < s.y1;
}

bool SoftwareRasterizer::RowSpan(const Setup& s, int y, Span& span) const {
    const float yc = y + 0.5f;
    const float aRow = s.a0 + s.ay * yc, bRow = s.b0 + s.by * yc;
    float alo, ahi, blo, bhi;
    if (!Interval(aRow, s.ax, alo, ahi) || !Interval(bRow, s.bx, blo, bhi)) return false;
    const float lo = std::max({alo, blo, 0.0f}), hi = std::min({ahi, bhi, width_ + 1.0f});
    span.x0 = static_cast<int>(std::ceil(lo - 0.5f));
    span.x1 = std::min(width_, static_cast<int>(std::ceil(hi - 0.5f)));
    if (span.x0 >= span.x1) return false;
    const float xc = span.x0 + 0.5f;
    span.a = aRow + s.ax * xc;
    span.b = bRow + s.bx * xc;
    return true;
}

void SoftwareRasterizer::Fill(const ScreenQuad& q, Color c) {
    Setup s;
    if (c.a <= 0 || !Prepare(q, s)) return;
    const uint32_t colour = Premultiply(c);
    Span span;
    for (int y = s.y0; y < s.y1; ++y) {
        if (!RowSpan(s, y, span)) continue;
        uint32_t* row = &pixels_[static_cast<size_t>(y) * width_];
        for (int x = span.x0; x < span.x1; ++x) row[x] = Put(colour, row[x]);
    }
}

void SoftwareRasterizer::Draw(const ScreenQuad& q, const Source& src, float tu0, float tv0, float tu1, float tv1,
                              Color tint) {
    Setup s;
    if (src.texels == nullptr || tint.a <= 0 || !Prepare(q, s)) return;
    const Factors f{Factor(tint.r * tint.a), Factor(tint.g * tint.a), Factor(tint.b * tint.a), Factor(tint.a)};
    if (f.r == 256 && f.g == 256 && f.b == 256 && f.a == 256) {
        DrawRows<false>(s, src, tu0, tv0, tu1, tv1, f);
    } else {
        DrawRows<true>(s, src, tu0, tv0, tu1, tv1, f);
    }
}

template <bool kTinted>
void SoftwareRasterizer::DrawRows(const Setup& s, const Source& src, float tu0, float tv0, float tu1, float tv1,
                                  Factors f) {
    // Texel indices are clamped to the source rectangle so rounding never bleeds past it.
    const int minU = std::clamp(static_cast<int>(std::floor(std::min(tu0, tu1))), 0, src.width - 1);
    const int maxU = std::clamp(static_cast<int>(std::ceil(std::max(tu0, tu1))) - 1, minU, src.width - 1);
    const int minV = std::clamp(static_cast<int>(std::floor(std::min(tv0, tv1))), 0, src.height - 1);
    const int maxV = std::clamp(static_cast<int>(std::ceil(std::max(tv0, tv1))) - 1, minV, src.height - 1);
    const float du = tu1 - tu0, dv = tv1 - tv0;
    constexpr float kFix = 65536.0f;
    const int32_t stepU = static_cast<int32_t>(s.ax * du * kFix), stepV = static_cast<int32_t>(s.bx * dv * kFix);
    Span span;
    for (int y = s.y0; y < s.y1; ++y) {
        if (!RowSpan(s, y, span)) continue;
        int32_t fu = static_cast<int32_t>((tu0 + span.a * du) * kFix);
        int32_t fv = static_cast<int32_t>((tv0 + span.b * dv) * kFix);
        uint32_t* row = &pixels_[static_cast<size_t>(y) * width_];
        for (int x = span.x0; x < span.x1; ++x, fu += stepU, fv += stepV) {
            const int iu = std::clamp(fu >> 16, minU, maxU), iv = std::clamp(fv >> 16, minV, maxV);
            uint32_t t = src.texels[static_cast<size_t>(iv) * src.width + iu];
            if constexpr (kTinted) {
                t = (((t & 0xffu) * f.r) >> 8) | (((((t >> 8) & 0xffu) * f.g) >> 8) << 8) |
                    (((((t >> 16) & 0xffu) * f.b) >> 8) << 16) | ((((t >> 24) * f.a) >> 8) << 24);
            }
            row[x] = Put(t, row[x]);
        }
    }
}

}  // namespace eng
