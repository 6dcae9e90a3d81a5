/*
 * Paints every texture pixel by pixel, wraps most of them in sprites, and places them in a world
 * and in an interface on a canvas. The world goes first and the interface second, both inside one
 * build scope. Only the interface half touches the caller's DemoScene: it stores the slider there,
 * and the button's listener keeps a reference to it. That DemoScene must therefore outlive the
 * button.
 */
#include "DemoScene.h"

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace demo {
namespace {

using namespace eng;

// Calls colourAt once for each pixel, with row 0 at the bottom. Apply comes after the last
// SetPixel, since it is what marks the texels as changed.
template <typename F>
std::shared_ptr<Texture> Paint(int w, int h, F&& colourAt) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, colourAt(x, y));
    }
    t->Apply();
    return t;
}

std::shared_ptr<Sprite> Disc(int d, Color c) {
    return Sprite::Create(Paint(d, d, [&](int x, int y) {
        // Distances are taken from pixel centres, hence the 0.5. Alpha falls from full to zero
        // over the last pixel of the radius, which smooths the rim: with d = 300, pixel (299, 150)
        // lies about 149.5 from the centre and gets about half of c.a, while a corner is clamped
        // to 0.
        const float r = d / 2.0f, dx = x + 0.5f - r, dy = y + 0.5f - r;
        const float edge = mathf::Clamp01(r - std::sqrt(dx * dx + dy * dy));
        return Color{c.r, c.g, c.b, c.a * edge};
    }));
}

// Points right: mirrored it points left.
std::shared_ptr<Sprite> Arrow(int w, int h, Color c) {
    return Sprite::Create(Paint(w, h, [&](int x, int y) {
        // fx runs from 0 to 1 along the arrow; fy is 0 on the middle line and 1 at the top and
        // bottom edges. The head is full height where the shaft ends, (1 - 0.6) / 0.4 = 1, and
        // narrows to nothing at the tip. At 240 x 120 the shaft is 144 columns by 42 rows.
        const float fx = (x + 0.5f) / w, fy = std::fabs((y + 0.5f) / h - 0.5f) * 2;
        const bool shaft = fx < 0.6f && fy < 0.35f;
        const bool head = fx >= 0.6f && fy < (1 - fx) / 0.4f;
        return shaft || head ? c : Color::Clear();
    }));
}

// Returns the object so that the caller can still turn or tint it. The sprites here all lie at z
// 0, so layer and order decide which covers which, not depth.
SceneObject* SpriteAt(const char* name, std::shared_ptr<Sprite> s, Vec3 pos, const char* layer, int order) {
    SceneObject* o = CreateObject(name);
    o->transform().SetPosition(pos);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(s));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return o;
}

// The size is added to the span between the anchors: with equal anchors it is the whole size, with
// anchors apart it is a margin, negative to shrink.
RectTransform& UiRect(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size) {
    RectTransform& rt = RectTransform::Of(*CreateObject(name, parent));
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

// The position is measured from the parent's centre. The Text is returned so that callers can
// chain an outline or a raycast setting.
Text* Label(Transform* parent, const char* text, int size, Vec2 pos, Vec2 box, Color c) {
    auto* t = UiRect("Label", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, box).sceneObject().AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetFontStyle(FontStyle::Bold);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(c);
    return t;
}

void BuildWorld() {
    SceneObject* cam = CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::Hex(0x87c8f0));

    SceneObject* ground = CreateObject("Ground");
    ground->transform().SetPosition({0, -7, 0});
    auto* tiles = ground->AddComponent<MeshRenderer>();
    tiles->SetTexture(Paint(32, 32, [](int x, int y) {
        // Squares of 16 pixels make a 2 x 2 check that tiles without a seam: pixel (0, 0) gives 0
        // and is light, (16, 0) gives 1 and is dark, (16, 16) gives 2 and is light again.
        return ((x / 16 + y / 16) % 2 == 0) ? Color::Hex(0x5aa04b) : Color::Hex(0x3f7f38);
    }));
    tiles->SetSize({12, 6});
    tiles->SetMainTextureScale({6, 3});
    tiles->SetMainTextureOffset({0.25f, 0});
    tiles->SetSortingLayerName("BG");

    SpriteAt("Sun", Disc(300, Color::Hex(0xffd23c)), {3, 6, 0}, "BG", 1);
    SpriteAt("Red", Disc(200, Color::Hex(0xe0433a)), {-2, 0, 0}, "Default", 0);
    SpriteAt("Blue over red", Disc(200, Color::Hex(0x3a6fe0, 0.8f)), {-1, 0.5f, 0}, "Default", 1);
    SpriteAt("Arrow", Arrow(240, 120, Color::Hex(0x7a3ae0)), {2, -1.5f, 0}, "Front", 0);
    SceneObject* mirrored =
        SpriteAt("Arrow mirrored", Arrow(240, 120, Color::Hex(0xe07a3a)), {2, -3.5f, 0}, "Front", 0);
    // A half turn about y swaps left and right, so the sprite is seen from behind and must still
    // be drawn.
    mirrored->transform().SetEulerAngles({0, 180, 0});
    SceneObject* turned =
        SpriteAt("Square turned", Sprite::Create(Paint(120, 120, [](int, int) { return Color::White(); })),
                 {-2.5f, -2.8f, 0}, "Front", 0);
    turned->transform().SetEulerAngles({0, 0, 30});
    // The texels are white, so the tint alone sets the colour.
    turned->GetComponent<SpriteRenderer>()->SetColor(Color::Hex(0xf0e040));
}

void BuildInterface(DemoScene& out) {
    Transform* canvas = &UiCanvas::Create()->transform();
    // Timer bar across the top.
    RectTransform& bar = UiRect("Timer", canvas, {0, 1}, {1, 1}, {0, -60}, {-80, 40});
    // Anchored across the top with -80 in width, the bar is 1000 wide on a 1080 screen, from x 40
    // to 1040, centred on y 1920 - 60 = 1860.
    bar.sceneObject().AddComponent<Image>()->SetColor(Color::Hex(0x333333, 0.7f));
    RectTransform& fill = UiRect("Fill", &bar.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    fill.sceneObject().AddComponent<Image>()->SetColor(Color::Hex(0x4be070));
    out.timerBar = bar.sceneObject().AddComponent<Slider>();
    out.timerBar->SetFillRect(&fill);
    // The maximum is raised first so that 6.5 is within the range when it is set.
    out.timerBar->SetMaxValue(10);
    out.timerBar->SetValue(6.5f);

    Label(canvas, "RENDER DEMO", 90, {0, 780}, {1000, 120}, Color::White())->SetOutline(Color::Hex(0x20304a), 6);

    // Nine-sliced panel with a row of icons.
    auto panelTex = Paint(48, 48, [](int x, int y) {
        const bool edge = x < 8 || y < 8 || x >= 40 || y >= 40;
        return edge ? Color::Hex(0x20304a) : Color::Hex(0xf4efe2);
    });
    auto panelSprite = Sprite::Create(panelTex);
    // The border of 12 takes in the whole 8-pixel frame and 4 pixels of the cream inside it, so
    // the parts that stretch in the middle are plain cream.
    panelSprite->SetBorder({12, 12, 12, 12});
    RectTransform& panel = UiRect("Panel", canvas, {0.5f, 0}, {0.5f, 0}, {0, 420}, {760, 260});
    auto* panelImg = panel.sceneObject().AddComponent<Image>();
    panelImg->SetSprite(panelSprite);
    panelImg->SetType(ImageType::Sliced);
    auto* row = panel.sceneObject().AddComponent<HorizontalLayoutGroup>();
    // Three icons of 150 and two gaps of 30 take 510 of the panel's 760.
    row->SetSpacing(30);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    const Color icons[] = {Color::Hex(0xe0433a), Color::Hex(0x4be070), Color::Hex(0x3a6fe0)};
    for (Color c : icons) {
        auto* icon = UiRect("Icon", &panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {150, 150})
                         .sceneObject()
                         .AddComponent<Image>();
        icon->SetSprite(Disc(150, c));
    }

    // A button with its label.
    RectTransform& btn = UiRect("Button", canvas, {0.5f, 0}, {0.5f, 0}, {0, 160}, {420, 140});
    auto* btnImg = btn.sceneObject().AddComponent<Image>();
    btnImg->SetColor(Color::Hex(0xe07a3a));
    auto* button = btn.sceneObject().AddComponent<Button>();
    // Captures out by reference, so a click after the DemoScene is gone would write to dead
    // memory.
    button->onClick.AddListener([&out] { ++out.clicks; });
    // The label covers nearly the whole button, so it is taken out of raycasts to let presses
    // reach the button.
    Label(&btn.transform(), "PLAY", 64, {0, 0}, {400, 120}, Color::White())->SetRaycastTarget(false);
}

}  // namespace

void BuildDemoScene(DemoScene& out) {
    // A named local, so the scope stays open until both builders have returned.
    Engine::BuildScope scope;
    BuildWorld();
    BuildInterface(out);
}

}  // namespace demo
