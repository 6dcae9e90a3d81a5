#pragma once
// The grime on the window, rubbed away under the finger: a square brush clears the layer's
// texels; when all but a few of those the player can see are clear the window is clean, the layer goes, the character
// smiles and the controller is told. The brush is placed through the layer's rectangle as it
// stands on the screen, so it lands under the finger at any screen size or canvas scale.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class RawImage;
class Text;
class RectTransform;
struct ScreenQuad;
struct Touch;
class SceneObject;
class Sprite;
class Texture;
}  // namespace eng
class Game6_Control;

class Scratch : public eng::Component {
public:
    eng::SceneObject* gfoilImg = nullptr;  // set in the scene
    eng::RawImage* foilImg = nullptr;
    std::shared_ptr<eng::Texture> foilTex;
    int brushSize = 60;  // half the brush's side, in texels (set in the scene)
    int Count = 0;
    int maxcount = 0;
    bool m_bGameEnd = false;
    eng::RectTransform* rect = nullptr;
    eng::SceneObject* m_gGame6_Control = nullptr;  // set in the scene
    eng::SceneObject* m_gNubbi_Mouth = nullptr;    // set in the scene
    std::shared_ptr<eng::Sprite> m_sMouthEnd;      // set in the scene
    eng::SceneObject* m_ImageScratch = nullptr;    // set in the scene
    eng::Vec2 m_vanchoredPosition{};
    // Pictures drawn over the layer (the window frame, set in the scene): grime under their
    // opaque pixels cannot be seen, so it is neither counted nor needed for the clean window.
    std::vector<eng::Image*> m_lCovers;
    // How clean the window is, in per cent of what must go (set in the scene; none shows nothing).
    eng::Text* m_tCleanShare = nullptr;

    // The window counts as clean with at most this many texels left, or this share of those that
    // count on a large layer: a fixed 50 is a sliver of one texel along a quarter of one edge of
    // the 300 × 380 layer, which no player can find. One per cent is a strip a texel or two
    // wide along one edge, or a speck a third of one brush stamp.
    static constexpr int kCleanMargin = 50;
    static constexpr int kCleanSharePercent = 1;
    // Texels fainter than this cannot be told from the glass: the brush clears them but they
    // neither count nor keep the window from being clean.
    static constexpr float kVisibleAlpha = 0.1f;

    // Texels that may stay when the window is clean, for a layer of that many counted texels.
    static int CleanMarginFor(int counted);
    int CleanMargin() const { return CleanMarginFor(maxcount); }
    // Per cent of the texels that must go that have gone, 100 once clean.
    int CleanPercent() const;

    // Texel under a screen point, or false when the point is off the layer.
    bool TexelAt(eng::Vec2 screen, int& tx, int& ty);

protected:
    void Start() override;
    void Update() override;

private:
    void SetUpLayer();
    bool Hidden(eng::Vec2 screen, const std::vector<eng::ScreenQuad>& coverQuads) const;
    void Rub(const eng::Touch& touch);
    int EraseStroke(eng::Vec2 from, eng::Vec2 to);
    int EraseSquare(int tx, int ty);
    void ShowCleanShare();
    void SetClean();

    Game6_Control* control_ = nullptr;
    // What each texel still is (clear, left to erase, or counting: it shows and no cover hides it),
    // bottom row first: the brush reads this instead of the texture, so going over clean glass
    // again costs almost nothing.
    enum Grime : uint8_t { kClear, kUncounted, kCounted };
    std::vector<uint8_t> opaque_;
    // Where the finger was last frame, in texels, so a fast stroke clears its whole path.
    bool stroking_ = false;
    eng::Vec2 lastTexel_{};
    int m_nShownPercent = -1;
};
