#pragma once
// Renders frames in memory, with no display at all, and writes them as PNG files: the
// screenshots of --screenshot, the pictures tests compare, the benchmarks' frames.
#include <functional>
#include <string>
#include <vector>

#include "engine/internal/RenderBackend.h"
#include "engine/internal/SoftwareRasterizer.h"
#include "engine/internal/WorkerPool.h"
#include "engine/render/ColourFilter.h"

namespace eng {

class SoftwareRenderBackend : public RenderBackend {
public:
    // Bands are drawn on up to this many threads (0: one per core, at most kMaxThreads).
    explicit SoftwareRenderBackend(int threads = 0);
    static constexpr int kMaxThreads = 4;

    void Draw(const RenderFrame& frame) override;
    // Draws the frame into someone else's pixels (a window's), rows `pitch` pixels apart, RGBA
    // or BGRA: only the bands of kBandRows rows whose flag is set in `bands` (all of them
    // when it is null); the others keep what they hold. pixels(), PixelAt and SavePng are
    // for frames drawn by Draw.
    void DrawInto(const RenderFrame& frame, uint32_t* pixels, int pitch, bool bgra,
                  const std::vector<uint8_t>* bands = nullptr);
    // Bilinear sampling of magnified pictures (SoftwareRasterizer::kFilteredMagnification), on
    // by default.
    void UseFiltering(bool on) { raster_.UseFiltering(on); }
    // The last frame drawn; false (and an error line) when the file cannot be written.
    bool SavePng(const std::string& file, ColourFilter filter = ColourFilter::None) const;
    // Colour of a pixel of the last frame, in game-screen coordinates (origin bottom-left).
    Color PixelAt(int x, int y) const;
    int width() const { return raster_.width(); }
    int height() const { return raster_.height(); }
    // The last frame: opaque RGBA bytes (R in the low byte), rows from the top.
    const std::vector<uint32_t>& pixels() const { return raster_.pixels(); }

    // Rows drawn together: a band of the frame stays in the processor's cache while every
    // quad crossing it is blended in.
    static constexpr int kBandRows = 64;

private:
    SoftwareRasterizer::Source Upload(const Texture& texture);
    void DrawFrame(const RenderFrame& frame, const std::vector<uint8_t>* bands);
    void Prepare(const DrawQuad& q);
    void DrawBand(int band);

    SoftwareRasterizer raster_;
    std::vector<SoftwareRasterizer::Op> ops_;
    std::vector<int> bands_;  // the bands this frame draws
    WorkerPool pool_;
    const std::function<void(int)> drawBand_;
    Color clear_;
};

}  // namespace eng
