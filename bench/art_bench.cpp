// Decoding baked art: the game's LZ4 pixel file against libpng reading the same picture as
// a PNG (written once at the start at libpng's default compression, as rsvg-convert bakes),
// both from memory into a ready buffer, so only the decoding differs. Then the whole load
// the engine does (file read, decode, texture) for a scene's largest pictures.
#include <benchmark/benchmark.h>
#include <png.h>

#include <string>
#include <vector>

#include "engine/AssetPaths.h"
#include "engine/internal/PixelFile.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// Art at full size (the road is not a screen-filling canvas) and a half-size background.
const char* const kArt[] = {"Game/Game8/Road", "Game/Game4/Support", "UI/GameOver/Background"};

struct Picture {
    std::vector<uint8_t> file;  // the baked pixel file
    std::vector<uint8_t> png;   // the same pixels as a PNG
    pixelfile::Header header;
};

Picture Read(const char* path) {
    Picture p;
    std::string error;
    std::vector<uint8_t> pixels;
    if (!pixelfile::ReadFile(ArtFile(path), p.file) || !pixelfile::ReadHeader(p.file, p.header, error)) return p;
    pixels.resize(p.header.pixelBytes());
    pixelfile::Decode(p.file, p.header, pixels.data(), error);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = p.header.width;
    image.height = p.header.height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    p.png.resize(size);
    png_image_write_to_memory(&image, p.png.data(), &size, 0, pixels.data(), 0, nullptr);
    return p;
}

void Report(benchmark::State& state, const Picture& p, size_t stored) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.header.pixelBytes()));
    state.counters["stored_KiB"] = static_cast<double>(stored) / 1024.0;
    state.SetLabel(kArt[state.range(0)]);
}

void BM_DecodePixelFile(benchmark::State& state) {
    const Picture p = Read(kArt[state.range(0)]);
    if (p.file.empty()) return state.SkipWithError("art not baked");
    std::vector<uint8_t> out(p.header.pixelBytes());
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(pixelfile::Decode(p.file, p.header, out.data(), error));
    Report(state, p, p.file.size());
}
BENCHMARK(BM_DecodePixelFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_DecodePng(benchmark::State& state) {
    const Picture p = Read(kArt[state.range(0)]);
    if (p.file.empty()) return state.SkipWithError("art not baked");
    std::vector<uint8_t> out(p.header.pixelBytes());
    for (auto _ : state) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, p.png.data(), p.png.size());
        image.format = PNG_FORMAT_RGBA;
        benchmark::DoNotOptimize(png_image_finish_read(&image, nullptr, out.data(), 0, nullptr));
    }
    Report(state, p, p.png.size());
}
BENCHMARK(BM_DecodePng)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// What a scene load pays per picture: the file read, fresh memory for the texels, the decode.
void BM_LoadBakedTexture(benchmark::State& state) {
    const std::string file = ArtFile(kArt[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(Texture::LoadBaked(file));
    state.SetLabel(kArt[state.range(0)]);
}
BENCHMARK(BM_LoadBakedTexture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
