#include "engine/internal/SoftwareRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// The backend's copy of a float texture in bytes, rows from the top.
struct SoftTexture {
    int width = 0, height = 0;
    std::vector<uint8_t> texels;
};

}  // namespace

SoftwareRenderBackend::SoftwareRenderBackend(int threads)
    : pool_(threads > 0 ? threads : WorkerPool::DefaultThreads(kMaxThreads)),
      drawBand_([this](int b) { DrawBand(b); }) {}

void SoftwareRenderBackend::Draw(const RenderFrame& frame) {
    raster_.Resize(frame.width, frame.height);
    raster_.UseBgra(false);
    DrawFrame(frame, nullptr);
}

void SoftwareRenderBackend::DrawInto(const RenderFrame& frame, uint32_t* pixels, int pitch, bool bgra,
                                     const std::vector<uint8_t>* bands) {
    raster_.Target(pixels, frame.width, frame.height, pitch);
    raster_.UseBgra(bgra);
    DrawFrame(frame, bands);
}

void SoftwareRenderBackend::DrawFrame(const RenderFrame& frame, const std::vector<uint8_t>* bands) {
    clear_ = frame.clear;
    ops_.clear();
    for (const auto& q : frame.quads) Prepare(q);
    bands_.clear();
    const int count = (raster_.height() + kBandRows - 1) / kBandRows;
    for (int b = 0; b < count; ++b) {
        if (bands == nullptr || (b < static_cast<int>(bands->size()) && (*bands)[b] != 0)) bands_.push_back(b);
    }
    if (!bands_.empty()) pool_.Run(static_cast<int>(bands_.size()), drawBand_);
}

void SoftwareRenderBackend::DrawBand(int index) {
    const int r0 = bands_[index] * kBandRows, r1 = std::min(raster_.height(), r0 + kBandRows);
    // The last quad to paint the whole band opaque (a background, a full fade) hides the clear
    // and every quad before it: the band is drawn from that quad on.
    size_t first = ops_.size();
    while (first > 0 && !raster_.Covers(ops_[first - 1], r0, r1)) --first;
    if (first == 0) {
        raster_.Clear(clear_, r0, r1);
    } else {
        --first;
    }
    for (size_t i = first; i < ops_.size(); ++i) {
        const auto& op = ops_[i];
        if (op.y0 < r1 && op.y1 > r0) raster_.Run(op, r0, r1);
    }
}

void SoftwareRenderBackend::Prepare(const eng::DrawQuad& q) {
    // Game-screen coordinates have y up; the frame's rows run from the top.
    const float h = static_cast<float>(raster_.height());
    const ScreenQuad flipped{
        {q.quad.origin.x, h - q.quad.origin.y}, {q.quad.axisU.x, -q.quad.axisU.y}, {q.quad.axisV.x, -q.quad.axisV.y}};
    SoftwareRasterizer::Op& op = ops_.emplace_back();
    bool drawn = false;
    if (q.texture == nullptr) {
        drawn = raster_.PrepareFill(flipped, q.color, op);
    } else {
        const SoftwareRasterizer::Source src = Upload(*q.texture);
        const float tw = static_cast<float>(src.width), th = static_cast<float>(src.height);
        drawn = raster_.PrepareDraw(flipped, src, q.u0 * tw, (1 - q.v0) * th, q.u1 * tw, (1 - q.v1) * th, q.color, op);
    }
    if (!drawn) ops_.pop_back();
}

// Byte textures (all the art, the text) are drawn straight from their texels; only float
// textures are converted, into a copy refreshed where they were edited.
SoftwareRasterizer::Source SoftwareRenderBackend::Upload(const Texture& texture) {
    if (const uint8_t* texels = texture.rgba8()) return {texels, texture.width(), texture.height(), texture.Opaque()};
    Texture::NativeSlot& slot = texture.NativeFor(id());
    if (!slot.handle || slot.width != texture.width() || slot.height != texture.height()) {
        auto soft = std::make_shared<SoftTexture>();
        soft->width = slot.width = texture.width();
        soft->height = slot.height = texture.height();
        soft->texels.resize(static_cast<size_t>(soft->width) * soft->height * 4);
        slot.handle = std::move(soft);
        slot.version = 0;
    }
    auto& soft = *static_cast<SoftTexture*>(slot.handle.get());
    const TexelRect stale =
        slot.version == 0 ? TexelRect{0, 0, soft.width, soft.height} : texture.StaleRegion(slot.version);
    if (!stale.empty()) {
        const size_t at = (static_cast<size_t>(stale.y) * soft.width + stale.x) * 4;
        texture.ReadRgba8(stale, soft.texels.data() + at, soft.width * 4);
        slot.version = texture.version();
    }
    return {soft.texels.data(), soft.width, soft.height, false};
}

// The filter draws a copy; the frame itself stays as drawn for PixelAt and the next save.
bool SoftwareRenderBackend::SavePng(const std::string& file, ColourFilter filter) const {
    std::vector<uint32_t> px = raster_.pixels();
    ApplyColourFilter(filter, px);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), raster_.width(), raster_.height(), 32,
                                                        raster_.width() * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = s != nullptr && IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) Log::Error("Renderer: cannot write \"" + file + "\": " + SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

Color SoftwareRenderBackend::PixelAt(int x, int y) const {
    const int w = raster_.width(), h = raster_.height();
    if (x < 0 || y < 0 || x >= w || y >= h || raster_.pixels().empty()) return Color::Clear();
    const uint32_t p = raster_.pixels()[static_cast<size_t>(h - 1 - y) * w + x];
    return {(p & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, ((p >> 16) & 0xff) / 255.0f, (p >> 24) / 255.0f};
}

}  // namespace eng
