/*
 * Renders a label into a texture and draws that texture as one quad. AppendQuads describes the
 * wanted result as a Key in screen pixels and compares it and the text with what was last
 * rendered. If they differ and the text budget allows, Render makes the lines, shrinks them to the
 * box if asked, adds the outline and uploads the result. When the budget refuses, the previous
 * texture, if there is one, is drawn and the label stays stale for a later call.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/internal/FontCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Alpha is left at full because fading is applied to the quad at drawing time, so a fade needs no
// new texture.
SDL_Color Opaque(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

int WrapAlign(TextAnchor a) {
    const float h = AnchorFraction(a).x;
    return h < 0.25f ? TTF_WRAPPED_ALIGN_LEFT : (h > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
}

SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, SDL_Color c, int wrap, TextAnchor a) {
    // Alignment is a setting of the font, not of the render call, so it is set before each render.
    // A wrap of 0 breaks lines at newlines alone.
    TTF_SetFontWrappedAlign(font, WrapAlign(a));
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, static_cast<Uint32>(wrap));
}

// Each step down is small enough to stay near the largest size that fits, and few steps span
// the distance from large text to the normal size.
constexpr float kShrinkStep = 0.93f;
// One line is up to one and a half line heights tall (accents and descenders included).
constexpr float kOneLineShare = 1.5f;

}  // namespace

// Surfaces change hands along these steps: Lines returns one the caller must free, Outlined takes
// it over and returns the one to go on with, and Upload frees what it is given.
struct Text::Raster {
    static SDL_Surface* Lines(const Text& text, const Key& key, int pixelSize);  // the fill, wrapped
    static SDL_Surface* Outlined(const Text& text, const Key& key, int pixelSize, SDL_Surface* lines);
    static void Upload(Text& text, SDL_Surface* lines);
};

Text::Text() = default;
Text::~Text() = default;

void Text::SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width > 0 ? width : 0;
}

Text::Key Text::CurrentKey(float scale, float wrapWidth) const {
    Key k;
    // Size 40 at scale 1.5 becomes 60 pixels; the floor of 1 keeps the font size valid on a tiny
    // screen.
    k.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    const int width = std::max(0, static_cast<int>(std::lround(wrapWidth * scale)));
    k.wrap = singleLine_ ? 0 : width;
    // A thin outline still gets one pixel: 0.8 units at scale 0.5 is 0.4, which would round to
    // none.
    k.outline = outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * scale))) : 0;
    k.style = style_;
    k.alignment = alignment_;
    // The box enters the key just when shrinking can happen; otherwise a change of the rectangle's
    // height would cause a needless render.
    if (shrinkTo_ > 0 && shrinkTo_ < fontSize_) {
        k.minPixelSize = std::max(1, static_cast<int>(std::lround(shrinkTo_ * scale)));
        k.boxWidth = width;
        k.boxHeight = static_cast<int>(std::lround(rectTransform().rect().height * scale));
    }
    if (k.outline > 0) {
        // Outlined text is baked in its colours; plain text is baked white and tinted.
        k.fill = {color().r, color().g, color().b, 1};
        k.outlineColor = outlineColor_;
    }
    return k;
}

const Texture* Text::Rendered(float scale, float wrapWidth) {
    RenderIfStale(CurrentKey(scale, wrapWidth));
    return texture_.get();
}

void Text::RenderIfStale(const Key& key) {
    if (!Stale(key)) return;
    Render(key);
    // The key is stored even if no texture came out, so a failed render is not repeated until the
    // text or key changes.
    rendered_ = key;
    renderedText_ = text_;
    hasRendered_ = true;
}

bool Text::FitsBox(int pixelSize, FontStyle style, int width, int height, int boxWidth, int boxHeight) {
    TTF_Font* font = FontCache::Get().Font(style, pixelSize, 0);
    // With no font there is nothing to measure, and answering true ends the shrinking loop.
    if (font == nullptr) return true;
    // With a line skip of 50, anything under 75 pixels high counts as one line and may be taller
    // than the box.
    const bool oneLine = height < TTF_FontLineSkip(font) * kOneLineShare;
    return (boxWidth <= 0 || width <= boxWidth) && (oneLine || height <= boxHeight);
}

SDL_Surface* Text::Raster::Lines(const Text& text, const Key& key, int pixelSize) {
    TTF_Font* font = FontCache::Get().FontFor(text.text_, key.style, pixelSize, 0);
    if (font == nullptr) return nullptr;
    return RenderLines(font, text.text_, key.outline > 0 ? Opaque(key.fill) : SDL_Color{255, 255, 255, 255}, key.wrap,
                       key.alignment);
}

SDL_Surface* Text::Raster::Outlined(const Text& text, const Key& key, int pixelSize, SDL_Surface* lines) {
    TTF_Font* thick = FontCache::Get().FontFor(text.text_, key.style, pixelSize, key.outline);
    // If the outline can't be made, the plain fill is returned, so the text still shows.
    if (thick == nullptr) return lines;
    // The thick text is wider by one outline on each side, so its wrap limit grows by two: 300
    // with an outline of 4 becomes 308. At the same limit it could break at a different word than
    // the fill.
    SDL_Surface* under = RenderLines(thick, text.text_, Opaque(key.outlineColor),
                                     key.wrap > 0 ? key.wrap + 2 * key.outline : 0, key.alignment);
    if (under == nullptr) return lines;
    // Shifting the fill by one outline width right and down centres it on the thick glyphs.
    SDL_Rect at{key.outline, key.outline, lines->w, lines->h};
    SDL_SetSurfaceBlendMode(lines, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(lines, nullptr, under, &at);
    SDL_FreeSurface(lines);
    return under;
}

void Text::Render(const Key& key) {
    ++renderCount_;
    int size = key.pixelSize;
    SDL_Surface* lines = text_.empty() ? nullptr : Raster::Lines(*this, key, size);
    // The fill alone is measured: the outline adds the same margin at every size.
    while (lines != nullptr && size > key.minPixelSize && key.minPixelSize > 0 &&
           !FitsBox(size, key.style, lines->w, lines->h, key.boxWidth, key.boxHeight)) {
        SDL_FreeSurface(lines);
        // Truncation makes the size fall at every step, so the loop ends. From 60 with a least
        // size of 40 it tries 55, 51, 47, 43 and 40, and the last is kept even if it doesn't fit.
        size = std::max(key.minPixelSize, static_cast<int>(size * kShrinkStep));
        lines = Raster::Lines(*this, key, size);
    }
    // Back to canvas units: font size 40 rendered at 47 pixels instead of 60 gives about 31.3.
    renderedSize_ = fontSize_ * static_cast<float>(size) / static_cast<float>(std::max(1, key.pixelSize));
    if (lines != nullptr && key.outline > 0) lines = Raster::Outlined(*this, key, size, lines);
    Raster::Upload(*this, lines);
}

// The font renderer's surfaces are 32-bit ARGB words; anything else is converted first.
void Text::Raster::Upload(Text& text, SDL_Surface* lines) {
    if (lines != nullptr && lines->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(lines, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(lines);
        lines = argb;
    }
    // Empty text, a missing font and a failed conversion all end here; dropping the texture keeps
    // old text from being drawn.
    if (lines == nullptr) {
        text.texture_.reset();
        return;
    }
    SDL_LockSurface(lines);
    const auto* px = static_cast<const uint32_t*>(lines->pixels);
    if (text.texture_)
        text.texture_->AssignArgb(lines->w, lines->h, px, lines->pitch);
    else
        text.texture_ = Texture::FromArgb(lines->w, lines->h, px, lines->pitch);
    SDL_UnlockSurface(lines);
    SDL_FreeSurface(lines);
}

void Text::AppendQuads(const Affine& m, float scale, std::vector<DrawQuad>& out) {
    Color c = drawColor();
    if (c.a <= 0 || text_.empty()) return;
    const Rect r = rectTransform().rect();
    const Key key = CurrentKey(scale, r.width);
    if (TextBudget& budget = RenderSystem::Get().textBudget(); Stale(key) && budget.Allows()) {
        const TextBudget::Clock::time_point start = TextBudget::Clock::now();
        RenderIfStale(key);
        budget.Spend(TextBudget::Clock::now() - start);
    }
    const Texture* tex = texture_.get();
    if (tex == nullptr) return;
    // The outlined texture already holds the fill colour, so the quad takes just the tint's
    // colour, with the alpha from drawColor.
    if (outlineWidth_ > 0) c = {tint().r, tint().g, tint().b, c.a};
    const Vec2 size{tex->width() / scale, tex->height() / scale};
    const Vec2 f = AnchorFraction(alignment_);
    // Text 200 wide centred in 300 starts 50 in. Text larger than the rectangle makes the free
    // space negative, so it hangs over according to the alignment.
    const Rect at{r.x + (r.width - size.x) * f.x, r.y + (r.height - size.y) * f.y, size.x, size.y};
    out.push_back(Quad(m, at, tex, {0, 0, 1, 1}, c));
}

}  // namespace eng
