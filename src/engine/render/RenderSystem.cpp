/*
 * Walks the transform trees of the active and persistent scenes, sorts the enabled renderers it
 * finds and has each append its quads as seen by the main camera; the user interface's quads
 * follow, so they land on top. The item list and the frame are members refilled by each build, so
 * the reference BuildFrame returns shows the latest build. Render and Capture share this path and
 * differ in the backend that draws the result.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/internal/NullRenderBackend.h"
#include "engine/internal/Renderer.h"
#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/internal/UiTree.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace eng {

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Get() { return Engine::Current().GetOrAddSystem<RenderSystem>(); }

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Null brings back the null backend, so backend_ always points to something and Render needs
    // no check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

SoftwareRenderBackend& RenderSystem::offscreen() {
    if (!offscreen_) offscreen_ = std::make_unique<SoftwareRenderBackend>();
    return *offscreen_;
}

// Depth first, parent before children. An inactive object ends the walk there, hiding its whole
// subtree, while a disabled renderer leaves its children visible.
void RenderSystem::CollectWorld(Transform& t, const Affine& parentToWorld) {
    SceneObject& obj = t.sceneObject();
    if (!obj.activeSelf()) return;
    const Affine m = parentToWorld * Affine::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const auto& c : obj.components()) {
        const auto* r = dynamic_cast<const Renderer*>(c.get());
        if (r != nullptr && r->enabled()) {
            // The sequence is the item's place in the walk; it continues across both scenes, so
            // persistent objects come after active ones on a tie.
            items_.push_back({r->sortingLayerIndex(), r->sortingOrder(), static_cast<int>(items_.size()), r, m});
        }
    }
    for (Transform* child : t.children()) CollectWorld(*child, m);
}

const RenderFrame& RenderSystem::BuildFrame() {
    frame_.width = Screen::width();
    frame_.height = Screen::height();
    frame_.quads.clear();
    textBudget_.BeginFrame();
    const Camera* cam = Camera::main();
    // Without a main camera the world is skipped, but the interface is still drawn, over black.
    frame_.clear = cam != nullptr ? cam->backgroundColor() : Color::Black();
    if (cam != nullptr) {
        items_.clear();
        Engine& e = Engine::Current();
        for (Transform* root : e.activeScene().roots()) CollectWorld(*root, Affine{});
        for (Transform* root : e.persistentScene().roots()) CollectWorld(*root, Affine{});
        // std::sort does not keep equal elements in order; the unique sequence does. Two items at
        // layer 0, order 5 with sequences 3 and 7 always draw as 3, then 7, so overlaps do not
        // flicker.
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.sequence < b.sequence;
        });
        const CameraView view = cam->view();
        for (const Item& it : items_) it.renderer->AppendQuads(it.localToWorld, view, frame_.quads);
    }
    for (const UiTree::Entry& e : UiTree::Get().Build()) {
        e.graphic->AppendQuads(e.localToScreen, e.canvasScale, frame_.quads);
    }
    return frame_;
}

void RenderSystem::Render() { backend_->Draw(BuildFrame()); }

void RenderSystem::SceneLoaded() { textBudget_.HoldNextFrame(); }

bool RenderSystem::Capture(const std::string& pngFile, ColourFilter filter) {
    SoftwareRenderBackend& soft = offscreen();
    const TextBudget::Clock::duration limit = textBudget_.limit();
    // A zero limit lifts the budget for this build; the saved one is put back before the file is
    // written, so later frames are rationed as before.
    textBudget_.SetLimit({});
    soft.Draw(BuildFrame());
    textBudget_.SetLimit(limit);
    return soft.SavePng(pngFile, filter);
}

}  // namespace eng
