#pragma once
// Builds each frame's picture — the world through the main camera (renderers sorted by
// sorting layer, sorting order, hierarchy order), then the user interface over it — and
// hands it to the backend: the SDL window, or the null renderer (the default, and what a
// headless run uses). Capture() draws the current frame off-screen into a PNG in any mode.
// The lists are reused frame to frame, so steady-state frames allocate nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/internal/RenderBackend.h"
#include "engine/internal/RenderFrame.h"
#include "engine/internal/TextBudget.h"
#include "engine/render/ColourFilter.h"

namespace eng {

class Renderer;
class SoftwareRenderBackend;
class Transform;
struct CameraView;

class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    static RenderSystem& Get();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    // The texts of a frame are rendered within the budget's limit (none unless one is set).
    const RenderFrame& BuildFrame();
    void Render() override;       // BuildFrame, then the backend draws it
    void SceneLoaded() override;  // the entry frame leaves the new texts to the next ones
    // The current frame drawn by the software renderer, every text in it rendered whatever the
    // budget; false when the file cannot be written.
    bool Capture(const std::string& pngFile, ColourFilter filter = ColourFilter::None);
    TextBudget& textBudget() { return textBudget_; }
    SoftwareRenderBackend& offscreen();

private:
    struct Item {
        int layer, order, sequence;
        const Renderer* renderer;
        Affine localToWorld;
    };
    void CollectWorld(Transform& t, const Affine& parentToWorld);

    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<SoftwareRenderBackend> offscreen_;
    std::vector<Item> items_;
    RenderFrame frame_;
    TextBudget textBudget_;
};

}  // namespace eng
