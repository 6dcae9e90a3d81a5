#include "engine/internal/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if MINIGAMES_RASTER_SSE2
#include <emmintrin.h>
#endif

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

inline uint32_t SwapRedBlue(uint32_t p) { return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu); }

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
    frame_ = pixels_.data();
    pitch_ = static_cast<size_t>(width_);
}

void SoftwareRasterizer::Target(uint32_t* pixels, int width, int height, int pitch) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    frame_ = pixels;
    pitch_ = static_cast<size_t>(pitch);
}

uint32_t SoftwareRasterizer::Layout(uint32_t rgba) const { return bgra_ ? SwapRedBlue(rgba) : rgba; }

void SoftwareRasterizer::Clear(Color c, int rowBegin, int rowEnd) {
    c.a = 1;
    const uint32_t colour = Layout(Premultiply(c));
    for (int y = rowBegin; y < rowEnd; ++y) std::fill_n(frame_ + static_cast<size_t>(y) * pitch_, width_, colour);
}

bool SoftwareRasterizer::PrepareEdges(const ScreenQuad& q, Op& s) const {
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

bool SoftwareRasterizer::RowSpan(const Op& s, int y, Span& span) const {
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

bool SoftwareRasterizer::PrepareFill(const ScreenQuad& q, Color c, Op& op) const {
    if (c.a <= 0 || !PrepareEdges(q, op)) return false;
    op.texels = nullptr;
    op.solid = Layout(Premultiply(c));
    op.opaque = (op.solid >> 24) == 0xffu;
    return true;
}

bool SoftwareRasterizer::PrepareDraw(const ScreenQuad& q, const Source& src, float tu0, float tv0, float tu1, float tv1,
                                     Color tint, Op& op) const {
    if (src.texels == nullptr || tint.a <= 0 || !PrepareEdges(q, op)) return false;
    op.texels = src.texels;
    op.texWidth = src.width;
    op.minU = std::clamp(static_cast<int>(std::floor(std::min(tu0, tu1))), 0, src.width - 1);
    op.maxU = std::clamp(static_cast<int>(std::ceil(std::max(tu0, tu1))) - 1, op.minU, src.width - 1);
    op.minV = std::clamp(static_cast<int>(std::floor(std::min(tv0, tv1))), 0, src.height - 1);
    op.maxV = std::clamp(static_cast<int>(std::ceil(std::max(tv0, tv1))) - 1, op.minV, src.height - 1);
    op.tu0 = tu0;
    op.tv0 = tv0;
    op.du = tu1 - tu0;
    op.dv = tv1 - tv0;
    // Pixels per texel along each side of the quad.
    const float magnifyU = q.axisU.Length() / std::max(std::fabs(op.du), kEpsilon);
    const float magnifyV = q.axisV.Length() / std::max(std::fabs(op.dv), kEpsilon);
    // A single column or row magnified shows the same either way.
    op.filtered =
        filtering_ && std::min(magnifyU, magnifyV) >= kFilteredMagnification && op.maxU > op.minU && op.maxV > op.minV;
    const uint32_t red = Factor(tint.r * tint.a), blue = Factor(tint.b * tint.a);
    const uint32_t f[4] = {bgra_ ? blue : red, Factor(tint.g * tint.a), bgra_ ? red : blue, Factor(tint.a)};
    op.bgra = bgra_;
    op.tinted = false;
    for (int i = 0; i < 4; ++i) {
        op.factors[i] = static_cast<uint16_t>(f[i]);
        op.tinted = op.tinted || f[i] != 256;
    }
    // Tinting keeps an opaque texel's alpha at 255 when the tint's own alpha factor is whole,
    // and a filtered sample of opaque texels is opaque.
    op.opaque = src.opaque && f[3] == 256;
    return true;
}

namespace {

// Where a row reads its texels from: 16.16 texel coordinates stepping along the row. The
// start and step of each row are fitted so every texel read lies inside the source
// rectangle (rounding at the ends never bleeds past it), so the loops need no clamps.
struct Sampler {
    const uint8_t* texels;
    size_t pitch;  // texels
    int32_t stepU, stepV;
    bool bgra;  // red and blue swapped into the frame's layout
    const uint8_t* At(int u, int v) const {
        return texels + (static_cast<size_t>(v) * pitch + static_cast<size_t>(u)) * 4;
    }
    uint32_t Fetch(int32_t fu, int32_t fv) const {
        uint32_t t;
        std::memcpy(&t, At(fu >> 16, fv >> 16), 4);
        return t;
    }
};

// The four texels around a filtered sample, as two pairs side by side: (u, v) and (u + 1, v)
// in `top`, the row below in `bottom`; and its place between them, 0..255 each way. The
// sample's first texel is held within [min, max - 1] of the rectangle (DrawFilteredRow), so
// both pairs lie inside: the half texel at each edge of a picture keeps the edge texel
// (within 1/256 at the far edges).
struct Quad4 {
    uint64_t top, bottom;
    uint32_t wu, wv;
    uint32_t First() const { return static_cast<uint32_t>(top); }
    // All four alike, as inside a flat area of art: the sample is that texel.
    bool Flat() const { return top == bottom && First() == static_cast<uint32_t>(top >> 32); }
    bool Opaque() const { return ((top & bottom) & 0xff000000ff000000ull) == 0xff000000ff000000ull; }
};

inline Quad4 Gather(const Sampler& sm, int32_t fu, int32_t fv) {
    Quad4 q;
    std::memcpy(&q.top, sm.At(fu >> 16, fv >> 16), 8);
    std::memcpy(&q.bottom, sm.At(fu >> 16, (fv >> 16) + 1), 8);
    q.wu = (static_cast<uint32_t>(fu) >> 8) & 0xffu;
    q.wv = (static_cast<uint32_t>(fv) >> 8) & 0xffu;
    return q;
}

// One axis of a filtered row: which of its n pixels sample inside [lo, hi] (16.16), the
// pixels [inside, outside); before and after them the coordinate is held at the edge.
struct AxisRun {
    int inside, outside;
};

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

AxisRun Inside(int64_t start, int64_t step, int n, int64_t lo, int64_t hi) {
    if (step < 0) return Inside(-start, -step, n, -hi, -lo);
    if (step == 0) return start >= lo && start <= hi ? AxisRun{0, n} : AxisRun{n, n};
    const int64_t first = std::max<int64_t>(0, -FloorDiv(start - lo, step));  // ceil((lo - start) / step)
    const int64_t past = FloorDiv(hi - start, step) + 1;
    const int inside = static_cast<int>(std::min<int64_t>(first, n));
    return {inside, static_cast<int>(std::clamp<int64_t>(past, inside, n))};
}

// Keeps start and start + (n - 1) * step inside [first, last] (16.16).
void FitRun(int32_t& start, int32_t& step, int n, int64_t first, int64_t last) {
    start = static_cast<int32_t>(std::clamp<int64_t>(start, first, last));
    if (n < 2) return;
    const int64_t end = start + static_cast<int64_t>(step) * (n - 1);
    if (end > last) step = static_cast<int32_t>((last - start) / (n - 1));
    if (end < first) step = static_cast<int32_t>((first - start) / (n - 1));
}

// A straight-alpha texel premultiplied: each colour byte times alpha / 255, rounded.
inline uint32_t PremultiplyTexel(uint32_t t) {
    const uint32_t a = t >> 24;
    if (a == 0xffu) return t;
    return SoftwareRasterizer::PremultiplyBytes(t & 0xffu, (t >> 8) & 0xffu, (t >> 16) & 0xffu, a);
}

// Texel times the tint's per-channel factors (0..256).
inline uint32_t Tint(uint32_t t, const uint16_t* factors) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) out |= ((((t >> (8 * c)) & 0xffu) * factors[c]) >> 8) << (8 * c);
    return out;
}

// Bilinear: down each column first, then across, every channel (0..255) weighted out of 256.
inline uint32_t Filter(const Quad4& q) {
    if (q.Flat()) return PremultiplyTexel(q.First());
    const uint32_t t00 = PremultiplyTexel(q.First()), t10 = PremultiplyTexel(static_cast<uint32_t>(q.top >> 32));
    const uint32_t t01 = PremultiplyTexel(static_cast<uint32_t>(q.bottom));
    const uint32_t t11 = PremultiplyTexel(static_cast<uint32_t>(q.bottom >> 32));
    uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
        const uint32_t left = (((t00 >> c) & 0xffu) * (256 - q.wv) + ((t01 >> c) & 0xffu) * q.wv) >> 8;
        const uint32_t right = (((t10 >> c) & 0xffu) * (256 - q.wv) + ((t11 >> c) & 0xffu) * q.wv) >> 8;
        out |= ((left * (256 - q.wu) + right * q.wu) >> 8) << c;
    }
    return out;
}

template <bool kFiltered>
inline uint32_t SampleScalar(const Sampler& sm, int32_t fu, int32_t fv) {
    const uint32_t t = kFiltered ? Filter(Gather(sm, fu, fv)) : PremultiplyTexel(sm.Fetch(fu, fv));
    return sm.bgra ? SwapRedBlue(t) : t;
}

// The portable rows: one pixel at a time.
void FillRowScalar(uint32_t* row, int x0, int x1, uint32_t colour) {
    for (int x = x0; x < x1; ++x) row[x] = Put(colour, row[x]);
}

template <bool kTinted, bool kFiltered>
void DrawRowScalar(uint32_t* row, int x0, int x1, int32_t fu, int32_t fv, const Sampler& sm, const uint16_t* factors) {
    for (int x = x0; x < x1; ++x, fu += sm.stepU, fv += sm.stepV) {
        uint32_t t = SampleScalar<kFiltered>(sm, fu, fv);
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
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(inv, inv)), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(inv, inv)), 8);
    return _mm_or_si128(_mm_add_epi8(s, _mm_packus_epi16(lo, hi)), _mm_set1_epi32(static_cast<int>(0xff000000u)));
}

// Two texels as 16-bit channels premultiplied: colour times alpha / 255 rounded, as
// PremultiplyBytes does ((x + (x >> 8) + 1) >> 8 is x / 255 for every x it meets here).
inline __m128i Premultiply2(__m128i t) {
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xff), 0xff);
    alpha = _mm_or_si128(_mm_andnot_si128(alphaLane, alpha), _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(t, alpha), _mm_set1_epi16(127));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), _mm_set1_epi16(1)), 8);
}

inline __m128i Premultiply4(__m128i t) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(Premultiply2(_mm_unpacklo_epi8(t, zero)), Premultiply2(_mm_unpackhi_epi8(t, zero)));
}

// One filtered sample, its channels as 16-bit lanes 0..3 (the same arithmetic as Filter).
inline __m128i Filter1(const Quad4& q) {
    const __m128i zero = _mm_setzero_si128();
    if (q.Flat()) return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(PremultiplyTexel(q.First()))), zero);
    __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&q.top)), zero);
    __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&q.bottom)), zero);
    if (!q.Opaque()) {
        top = Premultiply2(top);
        bottom = Premultiply2(bottom);
    }
    const __m128i wv = _mm_set1_epi16(static_cast<short>(q.wv));
    const __m128i column = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(top, _mm_sub_epi16(_mm_set1_epi16(256), wv)), _mm_mullo_epi16(bottom, wv)), 8);
    // Left and right of each channel side by side, weighted and summed in one multiply-add.
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    const __m128i weights = _mm_set1_epi32(static_cast<int>((256 - q.wu) | (q.wu << 16)));
    const __m128i sums = _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 8);
    return _mm_packs_epi32(sums, sums);
}

inline __m128i Four(uint32_t t0, uint32_t t1, uint32_t t2, uint32_t t3) {
    return _mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2), static_cast<int>(t1), static_cast<int>(t0));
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
    if (opaque == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xffff) return;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Blend4(s, d));
}

inline __m128i SwapRedBlue4(__m128i p) {
    const __m128i kept = _mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xff00ff00u)));
    const __m128i red = _mm_and_si128(_mm_slli_epi32(p, 16), _mm_set1_epi32(0x00ff0000));
    const __m128i blue = _mm_and_si128(_mm_srli_epi32(p, 16), _mm_set1_epi32(0xff));
    return _mm_or_si128(kept, _mm_or_si128(red, blue));
}

// Four straight texels premultiplied, tinted and blended in; opaque and clear runs, the most
// common, skip the arithmetic.
template <bool kTinted>
inline void PutTexels4(uint32_t* dst, __m128i t, bool bgra, __m128i factors) {
    if (bgra) t = SwapRedBlue4(t);
    const __m128i alpha = _mm_srli_epi32(t, 24);
    const bool opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xffff;
    if (!kTinted && opaque) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), t);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xffff) return;
    if (!opaque) t = Premultiply4(t);
    if constexpr (kTinted) {
        Store4(dst, Tint4(t, factors));
    } else {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Blend4(t, d));
    }
}

template <bool kTinted, bool kFiltered>
inline void Draw4(uint32_t* dst, const Sampler& sm, int32_t fu, int32_t fv, __m128i factors) {
    if constexpr (kFiltered) {
        const Quad4 q[4] = {Gather(sm, fu, fv), Gather(sm, fu + sm.stepU, fv + sm.stepV),
                            Gather(sm, fu + 2 * sm.stepU, fv + 2 * sm.stepV),
                            Gather(sm, fu + 3 * sm.stepU, fv + 3 * sm.stepV)};
        // Inside flat art (most of it) the four samples are four texels.
        if (q[0].Flat() && q[1].Flat() && q[2].Flat() && q[3].Flat()) {
            PutTexels4<kTinted>(dst, Four(q[0].First(), q[1].First(), q[2].First(), q[3].First()), sm.bgra, factors);
            return;
        }
        __m128i s = _mm_packus_epi16(_mm_unpacklo_epi64(Filter1(q[0]), Filter1(q[1])),
                                     _mm_unpacklo_epi64(Filter1(q[2]), Filter1(q[3])));
        if (sm.bgra) s = SwapRedBlue4(s);
        if constexpr (kTinted) s = Tint4(s, factors);
        Store4(dst, s);
        return;
    }
    PutTexels4<kTinted>(
        dst,
        Four(sm.Fetch(fu, fv), sm.Fetch(fu + sm.stepU, fv + sm.stepV), sm.Fetch(fu + 2 * sm.stepU, fv + 2 * sm.stepV),
             sm.Fetch(fu + 3 * sm.stepU, fv + 3 * sm.stepV)),
        sm.bgra, factors);
}

void FillRowSse2(uint32_t* row, int x0, int x1, uint32_t colour) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    int x = x0;
    for (; x + 4 <= x1; x += 4) Store4(row + x, four);
    for (; x < x1; ++x) row[x] = Put(colour, row[x]);
}

template <bool kTinted, bool kFiltered>
void DrawRowSse2(uint32_t* row, int x0, int x1, int32_t fu, int32_t fv, const Sampler& row0, __m128i factors) {
    // An upright quad's nearest texels come from a single texel row.
    Sampler sm = row0;
    if (!kFiltered && sm.stepV == 0) {
        sm.texels = sm.At(0, fv >> 16);
        sm.pitch = 0;
    }
    int x = x0;
    for (; x + 4 <= x1; x += 4, fu += 4 * sm.stepU, fv += 4 * sm.stepV) {
        Draw4<kTinted, kFiltered>(row + x, sm, fu, fv, factors);
    }
    for (; x < x1; ++x, fu += sm.stepU, fv += sm.stepV) {
        __m128i s = _mm_cvtsi32_si128(static_cast<int>(SampleScalar<kFiltered>(sm, fu, fv)));
        if constexpr (kTinted) s = Tint4(s, factors);
        row[x] = Put(static_cast<uint32_t>(_mm_cvtsi128_si32(s)), row[x]);
    }
}

__m128i Factors(const uint16_t* f) {
    return _mm_set_epi16(static_cast<short>(f[3]), static_cast<short>(f[2]), static_cast<short>(f[1]),
                         static_cast<short>(f[0]), static_cast<short>(f[3]), static_cast<short>(f[2]),
                         static_cast<short>(f[1]), static_cast<short>(f[0]));
}
#endif

template <bool kTinted, bool kFiltered>
void DrawRun(bool simd, uint32_t* row, int x0, int x1, int32_t fu, int32_t fv, const Sampler& sm,
             const SoftwareRasterizer::Op& op) {
#if MINIGAMES_RASTER_SSE2
    if (simd) {
        DrawRowSse2<kTinted, kFiltered>(row, x0, x1, fu, fv, sm, Factors(op.factors));
        return;
    }
#else
    (void)simd;
#endif
    DrawRowScalar<kTinted, kFiltered>(row, x0, x1, fu, fv, sm, op.factors);
}

// A filtered row, cut where either coordinate leaves [min, max - 1] texels: the pieces inside
// step on, the pieces outside hold the coordinate at the edge, so the loops need no clamps.
template <bool kTinted>
void DrawFilteredRow(bool simd, uint32_t* row, int x0, int x1, int32_t fu, int32_t fv, const Sampler& sm,
                     const SoftwareRasterizer::Op& op) {
    const int n = x1 - x0;
    const int64_t loU = int64_t{op.minU} << 16, hiU = (int64_t{op.maxU} << 16) - 1;
    const int64_t loV = int64_t{op.minV} << 16, hiV = (int64_t{op.maxV} << 16) - 1;
    const AxisRun u = Inside(fu, sm.stepU, n, loU, hiU), v = Inside(fv, sm.stepV, n, loV, hiV);
    int cuts[6] = {0, u.inside, u.outside, v.inside, v.outside, n};
    std::sort(cuts, cuts + 6);
    for (int i = 0; i + 1 < 6; ++i) {
        const int k0 = cuts[i], k1 = cuts[i + 1];
        if (k0 == k1) continue;
        const bool alongU = k0 >= u.inside && k1 <= u.outside, alongV = k0 >= v.inside && k1 <= v.outside;
        Sampler piece = sm;
        piece.stepU = alongU ? sm.stepU : 0;
        piece.stepV = alongV ? sm.stepV : 0;
        const auto at = [k0](int64_t f, int32_t step, int64_t lo, int64_t hi) {
            return static_cast<int32_t>(std::clamp<int64_t>(f + int64_t{step} * k0, lo, hi));
        };
        DrawRun<kTinted, true>(simd, row, x0 + k0, x0 + k1, at(fu, sm.stepU, loU, hiU), at(fv, sm.stepV, loV, hiV),
                               piece, op);
    }
}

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

template <bool kTinted, bool kFiltered>
void SoftwareRasterizer::DrawRows(const Op& op, int rowBegin, int rowEnd) {
    constexpr float kFix = 65536.0f;
    const float centre = kFiltered ? 0.5f : 0.0f;  // a filtered sample sits between texel centres
    const int64_t firstU = int64_t{op.minU} << 16, lastU = (int64_t{op.maxU} << 16) | 0xffff;
    const int64_t firstV = int64_t{op.minV} << 16, lastV = (int64_t{op.maxV} << 16) | 0xffff;
    const int32_t stepU = static_cast<int32_t>(op.ax * op.du * kFix),
                  stepV = static_cast<int32_t>(op.bx * op.dv * kFix);
    uint32_t* const frame = frame_;
    Span span;
    for (int y = rowBegin; y < rowEnd; ++y) {
        if (!RowSpan(op, y, span)) continue;
        Sampler sm{op.texels, static_cast<size_t>(op.texWidth), stepU, stepV, op.bgra};
        int32_t fu = static_cast<int32_t>((op.tu0 + span.a * op.du - centre) * kFix);
        int32_t fv = static_cast<int32_t>((op.tv0 + span.b * op.dv - centre) * kFix);
        uint32_t* row = frame + static_cast<size_t>(y) * pitch_;
        if constexpr (kFiltered) {
            DrawFilteredRow<kTinted>(simd_, row, span.x0, span.x1, fu, fv, sm, op);
        } else {
            // Each row's start and step are fitted inside the rectangle.
            FitRun(fu, sm.stepU, span.x1 - span.x0, firstU, lastU);
            FitRun(fv, sm.stepV, span.x1 - span.x0, firstV, lastV);
            DrawRun<kTinted, false>(simd_, row, span.x0, span.x1, fu, fv, sm, op);
        }
    }
}

bool SoftwareRasterizer::Covers(const Op& op, int rowBegin, int rowEnd) const {
    if (!op.opaque || op.y0 > rowBegin || op.y1 < rowEnd) return false;
    Span span;
    for (int y = rowBegin; y < rowEnd; ++y) {
        if (!RowSpan(op, y, span) || span.x0 > 0 || span.x1 < width_) return false;
    }
    return true;
}

void SoftwareRasterizer::Run(const Op& op, int rowBegin, int rowEnd) {
    rowBegin = std::max(rowBegin, op.y0);
    rowEnd = std::min(rowEnd, op.y1);
    if (rowBegin >= rowEnd) return;
    if (op.texels == nullptr) {
        Span span;
        for (int y = rowBegin; y < rowEnd; ++y) {
            if (RowSpan(op, y, span)) FillRow(frame_ + static_cast<size_t>(y) * pitch_, span.x0, span.x1, op.solid);
        }
        return;
    }
    const int variant = (op.tinted ? 1 : 0) | (op.filtered ? 2 : 0);
    switch (variant) {
        case 0:
            DrawRows<false, false>(op, rowBegin, rowEnd);
            break;
        case 1:
            DrawRows<true, false>(op, rowBegin, rowEnd);
            break;
        case 2:
            DrawRows<false, true>(op, rowBegin, rowEnd);
            break;
        default:
            DrawRows<true, true>(op, rowBegin, rowEnd);
            break;
    }
}

}  // namespace eng
