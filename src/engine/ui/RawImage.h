#pragma once
// A user-interface element showing a texture as it is (the wipe-the-window layer shows the
// texture the game edits); uvRect picks the part shown. Without a texture it is white.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    void AppendQuads(const Affine& localToScreen, float canvasScale, std::vector<DrawQuad>& out) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng
