/*
 * Draws frames into an SDL window in one of two ways: through an SDL renderer, or through a
 * software presenter when renderer_ is null. Create picks the way once and the constructor sets up
 * the matching half, so the other methods branch on presenter_. With a renderer, Draw passes the
 * quads to DrawQuads, which uploads textures on demand and sends runs of equal texture to Flush.
 * Textures hold the uploaded copies, so a shared token, alive_, tells them whether the renderer
 * still exists.
 */
#include "engine/internal/SdlRenderBackend.h"

#include <SDL_opengl.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/internal/SdlSoftwarePresenter.h"
#include "engine/internal/SdlWindow.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

SDL_Color Bytes(Color c) {
    // Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The game area in whole output pixels.
SDL_Rect Area(const Letterbox& box) {
    return {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
            static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
}

// The OpenGL renderer's own name (the context SDL's renderer just made is current); empty
// for other renderers.
std::string OpenGlName(const SDL_RendererInfo& info) {
    // Six characters are compared, so names that go on after "opengl", such as "opengles2", match
    // too.
    if (info.name == nullptr || std::strncmp(info.name, "opengl", 6) != 0 || SDL_GL_GetCurrentContext() == nullptr) {
        return {};
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

struct RendererTraits {
    std::string name;  // SDL's, with the OpenGL renderer's name where it is OpenGL
    SdlRenderBackend::Drawing automatic;
};

RendererTraits TraitsOf(SDL_Renderer* renderer) {
    // Zeroed, so a failed query reads as "unknown" with no flags, which AutomaticFor answers with
    // Engine.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::string gl = OpenGlName(info);
    return {std::string(info.name != nullptr ? info.name : "unknown") + (gl.empty() ? "" : " (" + gl + ")"),
            SdlRenderBackend::AutomaticFor(info.flags, gl)};
}

}  // namespace

// Chooses Sdl only for an accelerated renderer whose OpenGL name contains none of the known
// software rasterizers. An empty name, as from a renderer other than OpenGL, matches none and
// stays with Sdl.
SdlRenderBackend::Drawing SdlRenderBackend::AutomaticFor(Uint32 rendererFlags, const std::string& openGlName) {
    const bool accelerated =
        (rendererFlags & SDL_RENDERER_ACCELERATED) != 0 && (rendererFlags & SDL_RENDERER_SOFTWARE) == 0;
    if (!accelerated) return Drawing::Engine;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "GDI Generic"}) {
        if (openGlName.find(soft) != std::string::npos) return Drawing::Engine;
    }
    return Drawing::Sdl;
}

bool SdlRenderBackend::GpuDevicePresent(const std::string& deviceDir) {
#ifdef __linux__
    namespace fs = std::filesystem;
    // Errors land in `ec` instead of being thrown: without a dri directory the loop never starts
    // and the answer is false.
    std::error_code ec;
    const fs::path dev(deviceDir);
    if (fs::exists(dev / "nvidiactl", ec) || fs::exists(dev / "dxg", ec)) return true;
    for (fs::directory_iterator it(dev / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
#else
    (void)deviceDir;
    return true;
#endif
}

// Sdl insists on an SDL renderer, falling back from the accelerated to the software one. Automatic
// tries the accelerated one only when a GPU device is present and gives it up if it turns out to
// be software. Engine creates no renderer. The last two end up with the presenter when `r` is
// null.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(std::shared_ptr<SdlWindow> window, std::string& error,
                                                           Drawing drawing) {
    SDL_Renderer* r = nullptr;
    if (drawing == Drawing::Sdl || (drawing == Drawing::Automatic && GpuDevicePresent("/dev"))) {
        r = SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (r != nullptr && drawing == Drawing::Automatic && TraitsOf(r).automatic == Drawing::Engine) {
        // An OpenGL the processor draws would only slow the finished picture down.
        SDL_DestroyRenderer(r);
        // Null leads into the branch below, as if no renderer had been created.
        r = nullptr;
    }
    if (r == nullptr) {
        // Without a GPU the window's pixels go straight to the display, not through an OpenGL
        // texture as SDL would otherwise try.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (drawing == Drawing::Sdl) r = SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_SOFTWARE);
    }
    // Without a renderer the window must provide a surface to draw on. This asks for it after the
    // hint above is set, since the hint matters when the surface is created.
    const bool drawable = r != nullptr || (drawing != Drawing::Sdl && SDL_GetWindowSurface(window->get()) != nullptr);
    if (!drawable) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(window), r));
}

SdlRenderBackend::SdlRenderBackend(std::shared_ptr<SdlWindow> window, SDL_Renderer* renderer)
    : window_(std::move(window)), renderer_(renderer), alive_(std::make_shared<char>(0)) {
    if (renderer_ != nullptr) {
        name_ = TraitsOf(renderer_).name;
    } else {
        name_ = "software";
        presenter_ = std::make_unique<SdlSoftwarePresenter>(window_->get());
    }
    // The watch holds a bare pointer to this object, so the destructor has to remove it.
    SDL_AddEventWatch(&SdlRenderBackend::WatchResets, this);
}

SdlRenderBackend::~SdlRenderBackend() {
    SDL_DelEventWatch(&SdlRenderBackend::WatchResets, this);
    // Expires the token before the renderer goes. SDL_DestroyRenderer frees the renderer's
    // textures itself, so handles released later must not destroy them again.
    alive_.reset();
    presenter_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
}

int SdlRenderBackend::WatchResets(void* self, SDL_Event* e) {
    auto* backend = static_cast<SdlRenderBackend*>(self);
    // Both resets take a new id, under which Upload looks for its slots from then on.
    if (e->type == SDL_RENDER_DEVICE_RESET || e->type == SDL_RENDER_TARGETS_RESET) backend->Renew();
    const bool repaint = e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                        e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    // Only the presenter needs telling; the SDL renderer path repaints the whole output on each
    // Draw.
    if (repaint && backend->presenter_) {
        backend->presenter_->Invalidate();
    }
    return 0;
}

Letterbox SdlRenderBackend::OutputBox(int gameWidth, int gameHeight) const {
    int ow = 1, oh = 1;
    if (presenter_)
        presenter_->OutputSize(ow, oh);
    else
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return Letterbox::Fit(ow, oh, gameWidth, gameHeight);
}

// Returns this backend's copy of the texture, creating it on first use or after a size change and
// refreshing only the stale texels. Null means SDL could not create it.
SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
    Texture::NativeSlot& slot = texture.NativeFor(id());
    if (!slot.handle || slot.width != texture.width() || slot.height != texture.height()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                           texture.height());
        if (t == nullptr) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        // A weak reference, so that textures outliving the backend do not keep the token alive.
        std::weak_ptr<char> alive = alive_;
        slot.handle = std::shared_ptr<void>(t, [alive](void* p) {
            if (!alive.expired()) SDL_DestroyTexture(static_cast<SDL_Texture*>(p));
        });
        slot.width = texture.width();
        slot.height = texture.height();
        // Marks the new texture as never filled, which makes the whole picture stale below.
        slot.version = 0;
    }
    auto* sdl = static_cast<SDL_Texture*>(slot.handle.get());
    const TexelRect stale =
        slot.version == 0 ? TexelRect{0, 0, texture.width(), texture.height()} : texture.StaleRegion(slot.version);
    if (!stale.empty()) {
        // Rows are packed without gaps: a stale region of 10x4 takes 160 bytes at a pitch of 40.
        staging_.resize(static_cast<size_t>(stale.width) * stale.height * 4);
        texture.ReadRgba8(stale, staging_.data(), stale.width * 4);
        const SDL_Rect r{stale.x, stale.y, stale.width, stale.height};
        SDL_UpdateTexture(sdl, &r, staging_.data(), stale.width * 4);
        slot.version = texture.version();
    }
    return sdl;
}

void SdlRenderBackend::Flush(SDL_Texture* texture) {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

void SdlRenderBackend::Draw(const RenderFrame& frame) {
    // Remembered for ReadPixel, which has to map its coordinates through the same letterbox.
    lastWidth_ = frame.width;
    lastHeight_ = frame.height;
    const Letterbox box = OutputBox(frame.width, frame.height);
    if (presenter_) {
        presenter_->Draw(frame, Area(box));
    } else {
        // DrawQuads leaves the clip on the game area; it is lifted before the whole output, bars
        // included, is cleared to black.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        DrawQuads(frame, box);
    }
    if (showOnDraw_) Show();
}

void SdlRenderBackend::Show() {
    if (presenter_) {
        presenter_->Show();
    } else {
        SDL_RenderPresent(renderer_);
    }
}

void SdlRenderBackend::DrawQuads(const RenderFrame& frame, const Letterbox& box) {
    const SDL_Rect area = Area(box);
    SDL_RenderSetClipRect(renderer_, &area);
    const SDL_Color bg = Bytes(frame.clear);
    // Full alpha makes the fill opaque whichever blend mode the previous frame left set.
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &area);
    // Untextured quads take the renderer's blend mode, textured ones their texture's.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // Quads must keep their back-to-front order, so only neighbours with the same texture are
    // batched: textures A, A, B, A take three flushes. Null stands for solid quads and is also the
    // starting state, when there is nothing to flush.
    SDL_Texture* batch = nullptr;
    for (const DrawQuad& q : frame.quads) {
        SDL_Texture* tex = q.texture != nullptr ? Upload(*q.texture) : nullptr;
        // Skipped, because a null texture would draw the quad as a solid rectangle.
        if (q.texture != nullptr && tex == nullptr) continue;
        if (tex != batch) {
            Flush(batch);
            batch = tex;
        }
        const Vec2 corners[4] = {q.quad.origin, q.quad.origin + q.quad.axisU,
                                 q.quad.origin + q.quad.axisU + q.quad.axisV, q.quad.origin + q.quad.axisV};
        const float us[4] = {q.u0, q.u1, q.u1, q.u0}, vs[4] = {q.v0, q.v0, q.v1, q.v1};
        const int base = static_cast<int>(vertices_.size());
        const SDL_Color c = Bytes(q.color);
        for (int i = 0; i < 4; ++i) {
            const Vec2 w = box.ToWindow(corners[i]);
            // SDL counts v from the top of the texture, the quads from the bottom, hence the flip.
            vertices_.push_back({{w.x, w.y}, c, {us[i], 1 - vs[i]}});
        }
        // Two triangles share the diagonal from corner 0 to corner 2; a batch's second quad has
        // base 4 and adds 4, 5, 6, 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    Flush(batch);
}

Color SdlRenderBackend::ReadPixel(int x, int y) const {
    const Letterbox box = OutputBox(lastWidth_, lastHeight_);
    // Aims at the pixel's centre: at twice the size and without bars, x = 3 becomes 7, inside the
    // output pixels 6 and 7 that it covers.
    const Vec2 w = box.ToWindow({x + 0.5f, y + 0.5f});
    if (presenter_) return presenter_->ReadPixel(static_cast<int>(w.x), static_cast<int>(w.y));
    const SDL_Rect r{static_cast<int>(w.x), static_cast<int>(w.y), 1, 1};
    Uint8 px[4] = {};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0) return Color::Clear();
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

}  // namespace eng
