// sdl_box2d_anchor: the yardstick for the program's own figures (docs/performance.md). A
// bare SDL2 + Box2D program doing the work of one of our stages, Game1's stone dodge, and
// nothing else: a window sized as ours is (85 % of the display at the game's 9:16), SDL's
// software renderer drawing the 1080 x 1920 game screen scaled into it, a half-size
// background stretched over the screen, the character, twelve stones and four stars as
// textured sprites, and a Box2D world stepping the stones as bodies at 60 steps a second.
// Its textures are made in memory (no files, no decoding), it has no sound, no text, no
// scenes: what the game costs beyond this is what our engine and game add.
//
//   sdl_box2d_anchor [--frames N] [--headless]
//
// --headless draws into an off-screen surface of the game screen's size instead of a window.
// Frames are paced to 60 a second as the game paces them. At exit it prints the time from
// main to the first presented frame, the peak resident set then, and the CPU time of the
// frames after the first (mean and 99th percentile).
#include <SDL.h>
#include <box2d/box2d.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;
constexpr float kDisplayShare = 0.85f;
constexpr float kPixelsPerMetre = 100.0f;  // as our art: 100 pixels per world unit
constexpr int kStones = 12;
constexpr int kStars = 4;
constexpr int kStoneSide = 76;  // Game1's stone: radius 0.38
constexpr int kStarSide = 140;  // its star: radius 0.7
constexpr int kPlayerSide = 180;
constexpr double kFrameSeconds = 1.0 / 60.0;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

// A disc with a soft edge in the colour, on transparency, as straight RGBA.
SDL_Texture* Disc(SDL_Renderer* renderer, int side, uint32_t rgb) {
    std::vector<uint32_t> pixels(static_cast<size_t>(side) * side);
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const auto alpha = static_cast<uint32_t>(std::clamp(r - d, 0.0f, 1.0f) * 255.0f);
            pixels[static_cast<size_t>(y) * side + x] = (alpha << 24) | rgb;
        }
    }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    SDL_UpdateTexture(t, nullptr, pixels.data(), side * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The sky: a vertical gradient at half the screen's size, as our backgrounds are baked.
SDL_Texture* Sky(SDL_Renderer* renderer) {
    const int w = kScreenW / 2, h = kScreenH / 2;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto shade = static_cast<uint32_t>(0x30 + 0x40 * y / h);
        std::fill_n(&pixels[static_cast<size_t>(y) * w], w, 0xFF000000u | (shade / 2 << 16) | (shade / 2 << 8) | shade);
    }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    return t;
}

// Stones bouncing inside the screen's walls, as Game1's fly across it.
struct World {
    b2World world{b2Vec2(0.0f, -9.8f)};
    std::vector<b2Body*> stones;

    World() {
        const float w = kScreenW / kPixelsPerMetre, h = kScreenH / kPixelsPerMetre;
        b2BodyDef wallsDef;
        b2Body* walls = world.CreateBody(&wallsDef);
        const b2Vec2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
        b2ChainShape chain;
        chain.CreateLoop(corners, 4);
        walls->CreateFixture(&chain, 0.0f);
        for (int i = 0; i < kStones; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(-w / 2 + 1.0f + (i % 4) * 2.4f, h / 2 - 1.0f - (i / 4) * 1.5f);
            def.linearVelocity.Set(i % 2 == 0 ? 4.0f : -4.0f, 0.0f);
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kStoneSide / 2.0f / kPixelsPerMetre;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f;
            fixture.restitution = 0.9f;
            body->CreateFixture(&fixture);
            stones.push_back(body);
        }
    }
};

SDL_FRect SpriteAt(b2Vec2 metres, int side) {
    const float x = kScreenW / 2.0f + metres.x * kPixelsPerMetre, y = kScreenH / 2.0f - metres.y * kPixelsPerMetre;
    return {x - side / 2.0f, y - side / 2.0f, static_cast<float>(side), static_cast<float>(side)};
}

struct Options {
    int frames = 600;
    bool headless = false;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            o.frames = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--headless") == 0)
            o.headless = true;
        else {
            std::fprintf(stderr, "usage: sdl_box2d_anchor [--frames N] [--headless]\n");
            std::exit(2);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const Options options = Parse(argc, argv);
    if (SDL_Init(options.headless ? 0 : SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_box2d_anchor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = nullptr;
    SDL_Surface* offscreen = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (options.headless) {
        offscreen = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(offscreen);
    } else {
        SDL_Rect usable{0, 0, kScreenW / 2, kScreenH / 2};
        SDL_GetDisplayUsableBounds(0, &usable);
        const float scale = std::min(usable.w / float(kScreenW), usable.h / float(kScreenH)) * kDisplayShare;
        window = SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(kScreenW * scale),
                                  int(kScreenH * scale), SDL_WINDOW_RESIZABLE);
        // As the game does without a GPU: the window's pixels go straight to the display, not
        // through the OpenGL texture SDL would otherwise make for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (renderer) SDL_RenderSetLogicalSize(renderer, kScreenW, kScreenH);
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "sdl_box2d_anchor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* sky = Sky(renderer);
    SDL_Texture* stone = Disc(renderer, kStoneSide, 0x8A8078);
    SDL_Texture* star = Disc(renderer, kStarSide, 0xFFD84A);
    SDL_Texture* player = Disc(renderer, kPlayerSide, 0xF08CB4);
    auto world = std::make_unique<World>();

    double firstFrameMs = 0, firstFrameMiB = 0;
    std::vector<double> frameCpu;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < options.frames; ++frame) {
        const double cpu = CpuSeconds();
        for (SDL_Event e; SDL_PollEvent(&e);) {}
        world->world.Step(static_cast<float>(kFrameSeconds), 8, 3);
        SDL_RenderCopy(renderer, sky, nullptr, nullptr);
        for (int i = 0; i < kStars; ++i) {
            const SDL_FRect at = SpriteAt(b2Vec2(-3.0f + 2.0f * i, 4.0f - 0.5f * i), kStarSide);
            SDL_RenderCopyF(renderer, star, nullptr, &at);
        }
        for (b2Body* body : world->stones) {
            const SDL_FRect at = SpriteAt(body->GetPosition(), kStoneSide);
            SDL_RenderCopyExF(renderer, stone, nullptr, &at, -body->GetAngle() * 57.29578f, nullptr, SDL_FLIP_NONE);
        }
        const SDL_FRect me = SpriteAt(b2Vec2(std::sin(frame * 0.05f) * 3.0f, -3.0f), kPlayerSide);
        SDL_RenderCopyF(renderer, player, nullptr, &me);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            firstFrameMiB = PeakMiB();
        } else {
            frameCpu.push_back((CpuSeconds() - cpu) * 1e3);
        }
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(kFrameSeconds));
        const auto now = std::chrono::steady_clock::now();
        if (next > now) SDL_Delay(static_cast<Uint32>(std::chrono::duration<double, std::milli>(next - now).count()));
    }
    std::sort(frameCpu.begin(), frameCpu.end());
    double mean = 0;
    for (double ms : frameCpu) mean += ms;
    mean = frameCpu.empty() ? 0 : mean / frameCpu.size();
    const double p99 = frameCpu.empty() ? 0 : frameCpu[std::min(frameCpu.size() - 1, frameCpu.size() * 99 / 100)];
    std::printf(
        "first frame %.1f ms after main, peak %.1f MiB then; frames after it: CPU %.3f ms mean, %.3f ms "
        "p99 (%zu frames); peak %.1f MiB at exit\n",
        firstFrameMs, firstFrameMiB, mean, p99, frameCpu.size(), PeakMiB());
    world.reset();
    SDL_DestroyRenderer(renderer);
    if (offscreen) SDL_FreeSurface(offscreen);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
