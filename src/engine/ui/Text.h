#pragma once
// A user-interface label: UTF-8 text in Quicksand at a size in canvas units, wrapped at the
// rectangle's width and placed in it by its alignment, optionally with an outline. The text
// is rendered once into a texture at the screen's pixel size and drawn from it; it renders
// again only when the text, size, style, wrap width, alignment or outline change (a change
// of colour alone, such as a fade, does not re-render unless the text has an outline).
// With shrink-to-fit, a text that would not fit its rectangle at its size (wider than it, or
// on more lines than it is tall) is drawn a step smaller, down to a least size.
#include <memory>
#include <string>

#include "engine/ui/FontFamily.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Texture;

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 1 ? size : 1; }
    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle s) { style_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    // An outline `width` canvas units wide around the glyphs; 0 switches it off.
    void SetOutline(Color color, float width);
    float outlineWidth() const { return outlineWidth_; }
    // One line whatever its length (a number): never wrapped; too long, it shrinks (below).
    void SetSingleLine(bool on) { singleLine_ = on; }
    bool singleLine() const { return singleLine_; }
    // The least size the text may shrink to in order to fit its rectangle; 0 keeps its size.
    void SetShrinkToFit(int minFontSize) { shrinkTo_ = minFontSize > 0 ? minFontSize : 0; }
    int shrinkToFit() const { return shrinkTo_; }
    // The size, in canvas units, the text was last rendered at: its font size unless it shrank.
    float renderedFontSize() const { return renderedSize_; }
    // Whether lines `width` × `height` pixels of a text of that many pixels fit a box: no wider
    // than `boxWidth` (0: any width), and no taller than `boxHeight` unless they are one line.
    // The rule shrink-to-fit applies.
    static bool FitsBox(int pixelSize, FontStyle style, int width, int height, int boxWidth, int boxHeight);

    void AppendQuads(const Affine& localToScreen, float canvasScale, std::vector<DrawQuad>& out) override;
    // Renders now if anything changed (AppendQuads does it); the texture is null while the
    // text is empty or the font is missing. Exposed for tests and measurements.
    const Texture* Rendered(float canvasScale, float wrapWidth);
    int renderCount() const { return renderCount_; }

private:
    struct Key {
        int pixelSize = 0, wrap = 0, outline = 0;
        int minPixelSize = 0, boxWidth = 0, boxHeight = 0;  // shrink-to-fit: the least size, the box
        FontStyle style = FontStyle::Regular;
        TextAnchor alignment = TextAnchor::UpperLeft;
        Color fill, outlineColor;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey(float canvasScale, float wrapWidth) const;
    bool Stale(const Key& key) const { return !hasRendered_ || !(key == rendered_) || renderedText_ != text_; }
    void RenderIfStale(const Key& key);
    void Render(const Key& key);  // of text_
    struct Raster;                // the font renderer's side, in Text.cpp so SDL stays out of here

    std::string text_;
    int fontSize_ = 40;
    FontStyle style_ = FontStyle::Regular;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0;
    int shrinkTo_ = 0;
    bool singleLine_ = false;
    float renderedSize_ = 0;
    Key rendered_;
    std::string renderedText_;
    bool hasRendered_ = false;
    std::shared_ptr<Texture> texture_;
    int renderCount_ = 0;
};

}  // namespace eng
