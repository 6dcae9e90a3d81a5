/*
 * Paints solid and textured parallelograms into an opaque frame of premultiplied pixels.
 * PrepareFill or PrepareDraw turns a quad into an Op: the mapping from pixels to quad coordinates,
 * the rows it may touch, and its colour or texel limits. Run then paints a band of rows from the
 * Op, asking RowSpan for each row's pixels and passing them to a scalar or SSE2 loop. Resize must
 * come before preparing, because the Op's rows are clipped to the current height. Within a band,
 * Ops must run in painting order, since blending reads what is already there.
 */
#include "engine/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#if MINIGAMES_RASTER_SSE2
#include <emmintrin.h>
#endif

namespace eng {
namespace {

// Slopes below this count as constant along the row, which avoids dividing by almost zero.
constexpr float kEpsilon = 1e-7f;

// d = s + d * (1 - alpha(s)) for premultiplied colours, two channels per multiply. The
// frame stays opaque, so its alpha byte is set rather than blended.
inline uint32_t Blend(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    // Stretches alpha 0..255 to 0..256 so that a shift by 8 can replace a division by 255: alpha 0
    // gives 256 and keeps d exactly, 255 gives 0, and 128 gives 127.
    const uint32_t inv = 256 - (a + (a >> 7));
    // Each 8-bit channel has a 16-bit slot, and 255 * 256 = 65280 still fits, so no product spills
    // into its neighbour.
    const uint32_t rb = (((d & 0x00ff00ffu) * inv) >> 8) & 0x00ff00ffu;
    const uint32_t ga = (((d >> 8) & 0x00ff00ffu) * inv) & 0xff00ff00u;
    // The plain add cannot carry between channels as long as no channel of s exceeds its alpha,
    // which premultiplying ensures. At alpha 127 the worst case is 127 + 128 = 255.
    return (s + rb + ga) | 0xff000000u;
}

inline uint32_t Put(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    return Blend(s, d);
}

// 1.0 maps to 256, not 255, so multiplying and shifting right by 8 leaves a channel unchanged.
inline uint32_t Factor(float v) { return static_cast<uint32_t>(std::lround(mathf::Clamp01(v) * 256.0f)); }

// Interval of x (pixel-centre coordinate) where 0 <= base + slope * x < 1.
inline bool Interval(float base, float slope, float& lo, float& hi) {
    if (std::fabs(slope) < kEpsilon) {
        if (base < 0 || base >= 1) return false;
        // The whole row qualifies; RowSpan cuts these bounds down to the frame.
        lo = -1e30f;
        hi = 1e30f;
        return true;
    }
    // With base -2 and slope 0.5 the ends are 4 and 6. A negative slope swaps them, hence the min
    // and max below.
    const float x0 = -base / slope, x1 = (1 - base) / slope;
    lo = std::min(x0, x1);
    hi = std::max(x0, x1);
    return true;
}

}  // namespace

uint32_t SoftwareRasterizer::PremultiplyBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return mul(r) | (mul(g) << 8) | (mul(b) << 16) | (static_cast<uint32_t>(a) << 24);
}

uint32_t SoftwareRasterizer::Premultiply(Color c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255.0f)); };
    return PremultiplyBytes(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void SoftwareRasterizer::Resize(int width, int height) {
    // At least one pixel each way, so the buffer is never empty. Old rows do not line up with a
    // new width, so the frame needs a Clear before drawing.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.resize(static_cast<size_t>(width_) * height_);
}

void SoftwareRasterizer::Clear(Color c, int rowBegin, int rowEnd) {
    // The frame must be opaque, as Blend assumes, whatever alpha the caller passes.
    c.a = 1;
    const uint32_t colour = Premultiply(c);
    // Unlike Run, this does not clip: rowBegin and rowEnd must lie within 0..height_, with rowEnd
    // excluded.
    std::fill(pixels_.begin() + static_cast<size_t>(rowBegin) * width_, pixels_.begin() + static_cast<size_t>(rowEnd) * width_,
              colour);
}

bool SoftwareRasterizer::PrepareEdges(const ScreenQuad& q, Op& s) const {
    const float det = q.Determinant();
    // A quad with almost no area has no usable inverse and is not drawn.
    if (std::fabs(det) < 1e-6f) return false;
    // Inverts the quad's axes: a = a0 + ax * x + ay * y is the fraction along axisU, and b
    // likewise along axisV; a pixel is inside when both are in [0, 1). With origin (10, 20), axisU
    // (4, 0) and axisV (0, 2), ax is 0.25 and a0 is -2.5, so x = 12 gives a = 0.5.
    s.ax = q.axisV.y / det;
    s.ay = -q.axisV.x / det;
    s.a0 = -(q.origin.x * s.ax + q.origin.y * s.ay);
    s.bx = -q.axisU.y / det;
    s.by = q.axisU.x / det;
    s.b0 = -(q.origin.x * s.bx + q.origin.y * s.by);
    // A rotated or mirrored quad can have any corner on top, so all four are compared.
    const float ys[4] = {q.origin.y, q.origin.y + q.axisU.y, q.origin.y + q.axisV.y,
                         q.origin.y + q.axisU.y + q.axisV.y};
    const float top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    // Rounded outwards, so an end row may hold no pixel centre; RowSpan rejects such rows.
    s.y0 = std::max(0, static_cast<int>(std::floor(top)));
    s.y1 = std::min(height_, static_cast<int>(std::ceil(bottom)));
    return s.y0 < s.y1;
}

bool SoftwareRasterizer::RowSpan(const Op& s, int y, Span& span) const {
    const float yc = y + 0.5f;
    const float aRow = s.a0 + s.ay * yc, bRow = s.b0 + s.by * yc;
    float alo, ahi, blo, bhi;
    if (!Interval(aRow, s.ax, alo, ahi) || !Interval(bRow, s.bx, blo, bhi)) return false;
    // Also keeps Interval's huge bounds out of the conversions to int.
    const float lo = std::max({alo, blo, 0.0f}), hi = std::min({ahi, bhi, width_ + 1.0f});
    // Picks pixels whose centre lies in [lo, hi): 2.5 to 5.5 gives pixels 2, 3 and 4. Leaving out
    // the far end keeps two quads with a common edge from both painting it, which would show when
    // they are translucent.
    span.x0 = static_cast<int>(std::ceil(lo - 0.5f));
    span.x1 = std::min(width_, static_cast<int>(std::ceil(hi - 0.5f)));
    if (span.x0 >= span.x1) return false;
    const float xc = span.x0 + 0.5f;
    span.a = aRow + s.ax * xc;
    span.b = bRow + s.bx * xc;
    return true;
}

bool SoftwareRasterizer::PrepareFill(const ScreenQuad& q, Color c, Op& op) const {
    if (c.a <= 0 || !PrepareEdges(q, op)) return false;
    // Null texels are how Run recognises a solid fill.
    op.texels = nullptr;
    op.solid = Premultiply(c);
    return true;
}

bool SoftwareRasterizer::PrepareDraw(const ScreenQuad& q, const Source& src, float tu0, float tv0, float tu1,
                                     float tv1, Color tint, Op& op) const {
    if (src.texels == nullptr || tint.a <= 0 || !PrepareEdges(q, op)) return false;
    // Only the pointer is kept, so the source pixels must outlive the Op.
    op.texels = src.texels;
    op.texWidth = src.width;
    // The texel columns and rows that may be read: tu from 2 to 5 allows columns 2 to 4. Taking
    // min and max first gives a mirrored source the same limits.
    op.minU = std::clamp(static_cast<int>(std::floor(std::min(tu0, tu1))), 0, src.width - 1);
    op.maxU = std::clamp(static_cast<int>(std::ceil(std::max(tu0, tu1))) - 1, op.minU, src.width - 1);
    op.minV = std::clamp(static_cast<int>(std::floor(std::min(tv0, tv1))), 0, src.height - 1);
    op.maxV = std::clamp(static_cast<int>(std::ceil(std::max(tv0, tv1))) - 1, op.minV, src.height - 1);
    op.tu0 = tu0;
    op.tv0 = tv0;
    op.du = tu1 - tu0;
    op.dv = tv1 - tv0;
    // Colour factors include the tint's alpha because the texels are premultiplied. A tint of (1,
    // 0.5, 0, 0.5) gives 128, 64, 0 and 128.
    const uint32_t f[4] = {Factor(tint.r * tint.a), Factor(tint.g * tint.a), Factor(tint.b * tint.a), Factor(tint.a)};
    op.tinted = false;
    for (int i = 0; i < 4; ++i) {
        op.factors[i] = static_cast<uint16_t>(f[i]);
        // Stays false only when all four factors are 256, so Run can use the loop without tinting.
        op.tinted = op.tinted || f[i] != 256;
    }
    return true;
}

namespace {

// Where a row reads its texels from: 16.16 texel coordinates stepping along the row. The
// start and step of each row are fitted so every texel read lies inside the source
// rectangle (rounding at the ends never bleeds past it), so the loops need no clamps.
struct Sampler {
    const uint32_t* texels;
    size_t pitch;
    int32_t stepU, stepV;
    uint32_t Fetch(int32_t fu, int32_t fv) const { return texels[(fv >> 16) * pitch + (fu >> 16)]; }
};

// Keeps start and start + (n - 1) * step inside [lo, hi] texels (16.16).
void FitRun(int32_t& start, int32_t& step, int n, int lo, int hi) {
    // The 0xffff lets a coordinate reach anywhere inside the last texel, not just its start.
    const int64_t first = static_cast<int64_t>(lo) << 16, last = (static_cast<int64_t>(hi) << 16) | 0xffff;
    start = static_cast<int32_t>(std::clamp<int64_t>(start, first, last));
    // One pixel reads only the start, and the divisions below would divide by zero.
    if (n < 2) return;
    // 64 bits, since the step times the run length can exceed 32.
    const int64_t end = start + static_cast<int64_t>(step) * (n - 1);
    // Shrinking the step spreads the correction over the run. For texels 0 to 3, a start of 0.5
    // and four pixels at step 1.2 would end at 4.1; the step becomes about 1.167. Division
    // truncates towards zero, so the end stays inside.
    if (end > last) step = static_cast<int32_t>((last - start) / (n - 1));
    if (end < first) step = static_cast<int32_t>((first - start) / (n - 1));
}

// Texel times the tint's per-channel factors (0..256).
inline uint32_t Tint(uint32_t t, const uint16_t* factors) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) out |= ((((t >> (8 * c)) & 0xffu) * factors[c]) >> 8) << (8 * c);
    return out;
}

// The portable rows: one pixel at a time.
void FillRowScalar(uint32_t* row, int x0, int x1, uint32_t colour) {
    for (int x = x0; x < x1; ++x) row[x] = Put(colour, row[x]);
}

template <bool kTinted>
void DrawRowScalar(uint32_t* row, int x0, int x1, int32_t fu, int32_t fv, const Sampler& sm, const uint16_t* factors) {
    for (int x = x0; x < x1; ++x, fu += sm.stepU, fv += sm.stepV) {
        uint32_t t = sm.Fetch(fu, fv);
        if constexpr (kTinted) t = Tint(t, factors);
        row[x] = Put(t, row[x]);
    }
}

#if MINIGAMES_RASTER_SSE2
// Four blends at once: the same arithmetic as Blend, lane by lane.
inline __m128i Blend4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_add_epi32(a, _mm_srli_epi32(a, 7));
    __m128i inv = _mm_sub_epi32(_mm_set1_epi32(256), a);
    // Copies the factor into both halves of the lane, so the unpacking below gives all four
    // channels of a pixel the same factor.
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(inv, inv)), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(inv, inv)), 8);
    return _mm_or_si128(_mm_add_epi8(s, _mm_packus_epi16(lo, hi)), _mm_set1_epi32(static_cast<int>(0xff000000u)));
}

// Texels times the tint's per-channel factors (0..256), four at once.
inline __m128i Tint4(__m128i t, __m128i factors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), factors), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), factors), 8);
    return _mm_packus_epi16(lo, hi);
}

inline void Store4(uint32_t* dst, __m128i s) {
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
    // Four opaque pixels are written without reading the frame, and four transparent ones are
    // skipped. A mixed group goes through Blend4, which gives the same result as Put for
    // premultiplied pixels.
    if (opaque == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xffff) return;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Blend4(s, d));
}

void FillRowSse2(uint32_t* row, int x0, int x1, uint32_t colour) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    int x = x0;
    for (; x + 4 <= x1; x += 4) Store4(row + x, four);
    // The last 0 to 3 pixels: a span of 10 takes two groups of four, then two here.
    for (; x < x1; ++x) row[x] = Put(colour, row[x]);
}

template <bool kTinted>
void DrawRowSse2(uint32_t* row, int x0, int x1, int32_t fu, int32_t fv, const Sampler& sm, __m128i factors) {
    // An upright quad reads a single texel row.
    Sampler one = sm;
    if (sm.stepV == 0) {
        // Moves to the row once and zeroes the pitch, so Fetch's row term drops out.
        one.texels += (fv >> 16) * sm.pitch;
        one.pitch = 0;
    }
    int x = x0;
    for (; x + 4 <= x1; x += 4) {
        const uint32_t t0 = one.Fetch(fu, fv);
        const uint32_t t1 = one.Fetch(fu + one.stepU, fv + one.stepV);
        const uint32_t t2 = one.Fetch(fu + 2 * one.stepU, fv + 2 * one.stepV);
        const uint32_t t3 = one.Fetch(fu + 3 * one.stepU, fv + 3 * one.stepV);
        fu += 4 * one.stepU;
        fv += 4 * one.stepV;
        __m128i s = _mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2), static_cast<int>(t1), static_cast<int>(t0));
        if constexpr (kTinted) s = Tint4(s, factors);
        Store4(row + x, s);
    }
    for (; x < x1; ++x, fu += one.stepU, fv += one.stepV) {
        // The leftover pixel sits in the lowest lane and goes through Tint4 as well, so its tint
        // rounds like its neighbours'.
        __m128i s = _mm_cvtsi32_si128(static_cast<int>(one.Fetch(fu, fv)));
        if constexpr (kTinted) s = Tint4(s, factors);
        row[x] = Put(static_cast<uint32_t>(_mm_cvtsi128_si32(s)), row[x]);
    }
}

__m128i Factors(const uint16_t* f) {
    // _mm_set_epi16 takes the highest lane first, so f[0] lands lowest, on red. The set appears
    // twice because Tint4 handles two pixels per register.
    return _mm_set_epi16(static_cast<short>(f[3]), static_cast<short>(f[2]), static_cast<short>(f[1]),
                         static_cast<short>(f[0]), static_cast<short>(f[3]), static_cast<short>(f[2]),
                         static_cast<short>(f[1]), static_cast<short>(f[0]));
}
#endif

}  // namespace

void SoftwareRasterizer::FillRow(uint32_t* row, int x0, int x1, uint32_t colour) const {
#if MINIGAMES_RASTER_SSE2
    if (simd_) {
        FillRowSse2(row, x0, x1, colour);
        return;
    }
#endif
    FillRowScalar(row, x0, x1, colour);
}

template <bool kTinted>
void SoftwareRasterizer::DrawRows(const Op& op, int rowBegin, int rowEnd) {
    constexpr float kFix = 65536.0f;
    // The texel step per pixel in 16.16: ax = 0.25 over du = 4 texels gives 1, stored as 65536.
    // The format limits texel coordinates to below 32768.
    const int32_t stepU = static_cast<int32_t>(op.ax * op.du * kFix), stepV = static_cast<int32_t>(op.bx * op.dv * kFix);
#if MINIGAMES_RASTER_SSE2
    const __m128i factors = Factors(op.factors);
#endif
    uint32_t* const frame = pixels_.data();
    Span span;
    for (int y = rowBegin; y < rowEnd; ++y) {
        if (!RowSpan(op, y, span)) continue;
        // Built anew for each row, because FitRun may alter the steps to suit that row's span.
        Sampler sm{op.texels, static_cast<size_t>(op.texWidth), stepU, stepV};
        int32_t fu = static_cast<int32_t>((op.tu0 + span.a * op.du) * kFix);
        int32_t fv = static_cast<int32_t>((op.tv0 + span.b * op.dv) * kFix);
        FitRun(fu, sm.stepU, span.x1 - span.x0, op.minU, op.maxU);
        FitRun(fv, sm.stepV, span.x1 - span.x0, op.minV, op.maxV);
        uint32_t* row = frame + static_cast<size_t>(y) * width_;
#if MINIGAMES_RASTER_SSE2
        if (simd_) {
            DrawRowSse2<kTinted>(row, span.x0, span.x1, fu, fv, sm, factors);
            continue;
        }
#endif
        DrawRowScalar<kTinted>(row, span.x0, span.x1, fu, fv, sm, op.factors);
    }
}

void SoftwareRasterizer::Run(const Op& op, int rowBegin, int rowEnd) {
    // Cut to the Op's own rows, so a caller can pass the same band to every Op. Bands that do not
    // overlap write separate rows.
    rowBegin = std::max(rowBegin, op.y0);
    rowEnd = std::min(rowEnd, op.y1);
    if (rowBegin >= rowEnd) return;
    if (op.texels == nullptr) {
        Span span;
        for (int y = rowBegin; y < rowEnd; ++y) {
            if (RowSpan(op, y, span)) FillRow(&pixels_[static_cast<size_t>(y) * width_], span.x0, span.x1, op.solid);
        }
    } else if (op.tinted) {
        DrawRows<true>(op, rowBegin, rowEnd);
    } else {
        DrawRows<false>(op, rowBegin, rowEnd);
    }
}

}  // namespace eng
