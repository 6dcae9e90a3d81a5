#pragma once
// The grime on the window, rubbed away under the finger: a square brush clears the layer's
// texels; when all but a few of those the player can see are clear the window is clean, the layer goes, the character
// smiles and the controller is told. The brush is placed through the layer's rectangle as it
// stands on the screen, so it lands under the finger at any screen size or canvas scale.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Image;
class RawImage;
class RectTransform;
struct ScreenQuad;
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

    // The window counts as clean with at most this many texels left.
    static constexpr int kCleanMargin = 50;

    // Texel under a screen point, or false when the point is off the layer.
    bool TexelAt(eng::Vec2 screen, int& tx, int& ty);

protected:
    void Start() override;
    void Update() override;

private:
    void SetUpLayer();
    bool Hidden(eng::Vec2 screen, const std::vector<eng::ScreenQuad>& coverQuads) const;
    void Rub(eng::Vec2 screen);
    int EraseSquare(int tx, int ty);
    void SetClean();

    Game6_Control* control_ = nullptr;
    // Whether each texel still counts (it shows and no cover hides it), bottom row first: the brush reads this
    // instead of the texture, so going over clean glass again costs almost nothing.
    std::vector<uint8_t> opaque_;
};
