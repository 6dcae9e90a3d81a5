#include "engine/internal/SdlSoftwarePresenter.h"

#include <algorithm>
#include <cmath>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "engine/Log.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

#if defined(__EMSCRIPTEN__)
// The browser's picture holds at most this share of the game screen's pixels across: a phone
// of two or three device pixels to a CSS pixel gets a smaller picture, which the browser
// stretches. At phone size it looks the same (the art is smooth shapes; 810 pixels across a
// 6-inch phone is still about 300 to the inch), and the processor fills and copies about half
// the pixels of the full 1080 x 1920 a frame: the difference between 45 and 60 frames a second
// on a slow phone (docs/web.md).
constexpr float kBrowserPictureShare = 0.75f;

void AtMostPictureShare(int& width, int& height) {
    const float fit =
        std::min(static_cast<float>(width) / Screen::width(), static_cast<float>(height) / Screen::height());
    if (fit <= kBrowserPictureShare) return;
    const float shrink = kBrowserPictureShare / fit;
    width = std::max(1, static_cast<int>(std::lround(width * shrink)));
    height = std::max(1, static_cast<int>(std::lround(height * shrink)));
}

// A rectangle of the canvas's picture onto the page's canvas (web/page.js).
void ShowInCanvas(const SDL_Surface* picture, const SDL_Rect& r) {
    EM_ASM({ Module.showPicture(HEAPU8, $0, $1, $2, $3, $4, $5, $6, $7); }, picture->pixels, picture->pitch, picture->w,
           picture->h, r.x, r.y, r.w, r.h);
}
#endif

// Window layouts the frame is drawn into directly: 32 bits with red or blue in the low byte.
bool RedLow(Uint32 format) { return format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888; }
bool BlueLow(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

// The window outside the game area.
void FillBars(SDL_Surface* surface, const SDL_Rect& area) {
    const int w = surface->w, h = surface->h;
    const SDL_Rect bars[4] = {{0, 0, w, area.y},
                              {0, area.y + area.h, w, h - area.y - area.h},
                              {0, area.y, area.x, area.h},
                              {area.x + area.w, area.y, w - area.x - area.w, area.h}};
    SDL_FillRects(surface, bars, 4, SDL_MapRGB(surface->format, 0, 0, 0));
}

}  // namespace

SdlSoftwarePresenter::~SdlSoftwarePresenter() { SDL_FreeSurface(canvasPicture_); }

SDL_Surface* SdlSoftwarePresenter::Target() const {
#if defined(__EMSCRIPTEN__)
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    if (width <= 0 || height <= 0) return nullptr;
    AtMostPictureShare(width, height);
    if (canvasPicture_ == nullptr || canvasPicture_->w != width || canvasPicture_->h != height) {
        SDL_FreeSurface(canvasPicture_);
        // The canvas's own byte order (RGBA), so the page copies rows without converting.
        canvasPicture_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    }
    return canvasPicture_;
#else
    return SDL_GetWindowSurface(window_);
#endif
}

bool SdlSoftwarePresenter::OutputSize(int& width, int& height) const {
    SDL_Surface* surface = Target();
    if (surface == nullptr) return false;
    width = surface->w;
    height = surface->h;
    return true;
}

void SdlSoftwarePresenter::Draw(const RenderFrame& frame, const SDL_Rect& requested) {
    SDL_Surface* surface = Target();
    if (surface == nullptr) {
        if (!reported_) Log::Error(std::string("Renderer: the window has no pixels to draw into: ") + SDL_GetError());
        reported_ = true;
        return;
    }
    SDL_Rect area;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&requested, &whole, &area)) area = {0, 0, 0, 0};
    // A new surface (the window resized) or a moved area holds nothing of the last frame.
    if (surface != lastSurface_ || !SDL_RectEquals(&area, &lastArea_)) changes_.MarkAll();
    lastSurface_ = surface;
    lastArea_ = area;
    if (area.w <= 0 || area.h <= 0) {
        FillBars(surface, area);
        showWhole_ = true;
        return;
    }
    const bool exact = area.w == frame.width && area.h == frame.height;
    DrawChanged(surface, exact ? frame : FitTo(frame, area.w, area.h), area);
}

void SdlSoftwarePresenter::DrawChanged(SDL_Surface* surface, const RenderFrame& frame, const SDL_Rect& area) {
    changes_.Compare(frame);
    if (!changes_.any()) return;
    if (changes_.all()) {
        FillBars(surface, area);
        showWhole_ = true;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        changes_.MarkAll();  // nothing was drawn: the next frame draws it all
        return;
    }
    const Uint32 format = surface->format->format;
    auto* at = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(area.y) * surface->pitch +
               static_cast<size_t>(area.x) * surface->format->BytesPerPixel;
    if (RedLow(format) || BlueLow(format)) {
        software_.DrawInto(frame, reinterpret_cast<uint32_t*>(at), surface->pitch / 4, BlueLow(format),
                           &changes_.bands());
    } else {
        // Any other layout (16-bit displays): drawn aside and converted, whole.
        software_.Draw(frame);
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_ABGR8888, software_.pixels().data(), area.w * 4, format, at,
                          surface->pitch);
        showWhole_ = true;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // The changed bands as window rectangles, neighbours joined.
    const std::vector<uint8_t>& bands = changes_.bands();
    const int rows = changes_.bandRows();
    for (size_t b = 0; b < bands.size(); ++b) {
        if (bands[b] == 0) continue;
        const int top = static_cast<int>(b) * rows, bottom = std::min(area.h, top + rows);
        if (!shown_.empty() && shown_.back().y + shown_.back().h == area.y + top) {
            shown_.back().h += bottom - top;
        } else {
            shown_.push_back({area.x, area.y + top, area.w, bottom - top});
        }
    }
}

void SdlSoftwarePresenter::Show() {
#if defined(__EMSCRIPTEN__)
    if (canvasPicture_ != nullptr && showWhole_) {
        ShowInCanvas(canvasPicture_, {0, 0, canvasPicture_->w, canvasPicture_->h});
    } else if (canvasPicture_ != nullptr) {
        for (const SDL_Rect& r : shown_) ShowInCanvas(canvasPicture_, r);
    }
#else
    if (showWhole_) {
        SDL_UpdateWindowSurface(window_);
    } else if (!shown_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, shown_.data(), static_cast<int>(shown_.size()));
    }
#endif
    showWhole_ = false;
    shown_.clear();
}

Color SdlSoftwarePresenter::ReadPixel(int x, int y) const {
    SDL_Surface* surface = Target();
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color::Clear();
    const int bytes = surface->format->BytesPerPixel;
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch +
                       static_cast<size_t>(x) * bytes;
    Uint32 value = 0;
    std::copy_n(p, std::min(bytes, 4), reinterpret_cast<uint8_t*>(&value));  // little-endian
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

const RenderFrame& SdlSoftwarePresenter::FitTo(const RenderFrame& frame, int width, int height) {
    const float sx = static_cast<float>(width) / frame.width, sy = static_cast<float>(height) / frame.height;
    auto scale = [sx, sy](Vec2 v) { return Vec2{v.x * sx, v.y * sy}; };
    scaled_.width = width;
    scaled_.height = height;
    scaled_.clear = frame.clear;
    scaled_.quads.resize(frame.quads.size());
    std::transform(frame.quads.begin(), frame.quads.end(), scaled_.quads.begin(), [&](DrawQuad q) {
        q.quad = {scale(q.quad.origin), scale(q.quad.axisU), scale(q.quad.axisV)};
        return q;
    });
    return scaled_;
}

}  // namespace eng
