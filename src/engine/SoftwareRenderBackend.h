#pragma once
// Renders frames in memory, with no display at all, and writes them as PNG files: the
// screenshots of --screenshot, the pictures tests compare, the benchmarks' frames.
#include <string>
#include <vector>

#include "engine/RenderBackend.h"
#include "engine/SoftwareRasterizer.h"

namespace eng {

class SoftwareRenderBackend : public RenderBackend {
public:
    void Draw(const RenderFrame& frame) override;
    // The last frame drawn; false (and an error line) when the file cannot be written.
    bool SavePng(const std::string& file) const;
    // Colour of a pixel of the last frame, in game-screen coordinates (origin bottom-left).
    Color PixelAt(int x, int y) const;
    int width() const { return raster_.width(); }
    int height() const { return raster_.height(); }

private:
    SoftwareRasterizer::Source Upload(const Texture& texture);
    void DrawQuad(const DrawQuad& q);

    SoftwareRasterizer raster_;
    std::vector<uint8_t> staging_;
};

}  // namespace eng
