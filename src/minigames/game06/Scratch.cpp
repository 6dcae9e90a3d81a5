#include "minigames/game06/Scratch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text/Catalogue.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/game06/Game6_Control.h"
#include "services/SoundMgr.h"

namespace {
const std::string kRubClip = "Game6_WindowClear";
}  // namespace

void Scratch::Start() {
    SetUpLayer();
    if (m_gGame6_Control != nullptr) control_ = m_gGame6_Control->GetComponent<Game6_Control>();
}

// The layer shows a private float copy of its texture, which the brush edits. The brush
// stops one row short of the top (its rows end below height − 1), so grime in the top row
// could never be rubbed off and would keep the window from ever counting as clean: the copy
// leaves that row clear.
void Scratch::SetUpLayer() {
    foilImg = gfoilImg->GetComponent<eng::RawImage>();
    rect = &eng::RectTransform::Of(*gfoilImg);
    const std::shared_ptr<eng::Texture> source = foilImg->texture();
    if (!source || source->rgba8() == nullptr) return;
    const int w = source->width();
    const int h = source->height();
    const uint8_t* texels = source->rgba8();  // rows from the top
    foilTex = std::make_shared<eng::Texture>(w, h, eng::TextureFormat::RGBAFloat);
    foilTex->Assign(w, h, texels, w * 4);
    for (int x = 0; x < w; ++x) {
        eng::Color c = foilTex->GetPixel(x, h - 1);
        c.a = 0;
        foilTex->SetPixel(x, h - 1, c);
    }
    opaque_.assign(static_cast<size_t>(w) * h, 0);
    maxcount = 0;
    const eng::ScreenQuad quad = rect->screenQuad();
    std::vector<eng::ScreenQuad> coverQuads;
    for (const eng::Image* cover : m_lCovers)
        coverQuads.push_back(eng::RectTransform::Of(cover->sceneObject()).screenQuad());
    for (int y = 0; y < h - 1; ++y) {
        const uint8_t* row = texels + static_cast<size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const uint8_t alpha = row[x * 4 + 3];
            if (alpha == 0) continue;
            const eng::Vec2 at = quad.origin + quad.axisU * ((x + 0.5f) / w) + quad.axisV * ((y + 0.5f) / h);
            const bool counts = alpha >= kVisibleAlpha * 255 && !Hidden(at, coverQuads);
            opaque_[static_cast<size_t>(y) * w + x] = counts ? kCounted : kUncounted;
            maxcount += counts;
        }
    }
    foilTex->Apply();
    foilImg->SetTexture(foilTex);
    ShowCleanShare();
}

int Scratch::CleanMarginFor(int counted) { return std::max(kCleanMargin, counted * kCleanSharePercent / 100); }

int Scratch::CleanPercent() const {
    if (m_bGameEnd) return 100;
    const int needed = std::max(maxcount - CleanMargin(), 1);
    return std::min(99, Count * 100 / needed);
}

// Written only when the figure changes: a new text is a new string and a new picture of it.
void Scratch::ShowCleanShare() {
    const int percent = CleanPercent();
    if (m_tCleanShare == nullptr || percent == m_nShownPercent) return;
    m_nShownPercent = percent;
    m_tCleanShare->SetText(Tr("game6.clean", {std::to_string(percent)}));
}

// A cover hides what lies under its pixels of at least half opacity.
bool Scratch::Hidden(eng::Vec2 screen, const std::vector<eng::ScreenQuad>& coverQuads) const {
    constexpr float kHidingAlpha = 0.5f;
    for (size_t i = 0; i < m_lCovers.size(); ++i) {
        const auto& sprite = m_lCovers[i]->sprite();
        float u = 0, v = 0;
        if (!sprite || !coverQuads[i].Solve(screen, u, v) || u < 0 || u > 1 || v < 0 || v > 1) continue;
        const eng::Rect r = sprite->rect();
        const float a =
            sprite->texture()->Alpha(static_cast<int>(r.x + u * r.width), static_cast<int>(r.y + v * r.height));
        if (a >= kHidingAlpha) return true;
    }
    return false;
}

void Scratch::Update() {
    if (m_bGameEnd || eng::Time::deltaTime() <= 0) return;
    if (control_ != nullptr && control_->Decided()) return;
    if (eng::Input::touchCount() == 0) return;
    const eng::Touch& touch = eng::Input::touches().front();
    const bool rubbing = touch.phase == eng::TouchPhase::Began || touch.phase == eng::TouchPhase::Moved ||
                         touch.phase == eng::TouchPhase::Ended;
    if (rubbing) Rub(touch);
    if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) stroking_ = false;
}

bool Scratch::TexelAt(eng::Vec2 screen, int& tx, int& ty) {
    if (!foilTex || rect == nullptr) return false;
    const eng::ScreenQuad quad = rect->screenQuad();
    m_vanchoredPosition = quad.origin;
    float u = 0, v = 0;
    // Both edges are let in, so u = 1 gives tx equal to the width, one past the last column.
    // EraseSquare cuts its ranges to the texture, and another caller would have to do the same.
    if (!quad.Solve(screen, u, v) || u < 0 || u > 1 || v < 0 || v > 1) return false;
    tx = static_cast<int>(u * static_cast<float>(foilTex->width()));
    ty = static_cast<int>(v * static_cast<float>(foilTex->height()));
    return true;
}

// The brush clears the path from where the finger was last frame, not only where it is now: a
// fast stroke moves several brush widths in a frame and would leave stripes of grime.
void Scratch::Rub(const eng::Touch& touch) {
    int tx = 0, ty = 0;
    if (!TexelAt(touch.position, tx, ty)) {
        stroking_ = false;
        return;
    }
    const eng::Vec2 at{static_cast<float>(tx), static_cast<float>(ty)};
    const bool continues = stroking_ && touch.phase != eng::TouchPhase::Began;
    Count += EraseStroke(continues ? lastTexel_ : at, at);
    stroking_ = true;
    lastTexel_ = at;
    ShowCleanShare();
    if (Count >= maxcount - CleanMargin()) {
        SetClean();
        return;
    }
    SoundMgr* sound = SoundMgr::Instance();
    if (sound != nullptr && !sound->EffectisPlayer()) sound->EffectPlay(kRubClip);
}

// Squares half a brush apart along the segment, so they overlap into one band.
int Scratch::EraseStroke(eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(1, brushSize))));
    int erased = 0;
    for (int i = 1; i <= steps; ++i) {
        const eng::Vec2 p = from + d * (static_cast<float>(i) / static_cast<float>(steps));
        erased += EraseSquare(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    return erased;
}

// Columns tx − b … tx + b − 1 within the texture, rows ty − b … up to the row below the top.
int Scratch::EraseSquare(int tx, int ty) {
    const int w = foilTex->width();
    const int h = foilTex->height();
    const int x0 = std::max(tx - brushSize, 0), x1 = std::min(w, tx + brushSize);
    const int y0 = std::max(ty - brushSize, 0), y1 = std::min(h - 1, ty + brushSize);
    int erased = 0;
    bool changed = false;
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = opaque_.data() + static_cast<size_t>(y) * w;
        for (int x = x0; x < x1; ++x) {
            if (row[x] == kClear) continue;
            erased += row[x] == kCounted;
            changed = true;
            row[x] = kClear;
            eng::Color c = foilTex->GetPixel(x, y);
            c.a = 0;
            foilTex->SetPixel(x, y, c);
        }
    }
    if (changed) foilTex->Apply();
    return erased;
}

void Scratch::SetClean() {
    m_bGameEnd = true;
    ShowCleanShare();
    PlayEffect("Clear");
    if (m_ImageScratch != nullptr) m_ImageScratch->SetActive(false);
    if (m_gNubbi_Mouth != nullptr) {
        if (auto* mouth = m_gNubbi_Mouth->GetComponent<eng::Image>()) mouth->SetSprite(m_sMouthEnd);
    }
    if (control_ != nullptr) control_->SetGameClear();
}
