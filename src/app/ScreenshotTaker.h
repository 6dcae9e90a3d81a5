#pragma once
// Writes PNGs of every scene at its characteristic moments, off-screen (headless or not):
// the logo, the menu, each mini-game as it opens and while it is played (both taken as the
// stage is decided where that comes sooner, so they never show its outcome), with its outcome
// stamp ("<scene>-clear", "<scene>-miss"), the first answer to a right and to a wrong action
// ("<scene>-right", "<scene>-wrong"), the first-run card ("<scene>-card"), the game-over scene
// after a clear and after a loss, and the end-of-run panel. Each picture is taken once per
// session, into <folder>/<moment>.png. The end-of-run panel is taken once its frame has
// slid to rest; the menu's practice grid, band picker and records panel and the practice
// result panel a few frames after they open. A colour filter draws every picture through that
// colour-vision simulation.
#include <map>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/render/ColourFilter.h"

class ScreenshotTaker : public eng::EngineSystem {
public:
    explicit ScreenshotTaker(std::string folder, eng::ColourFilter filter = eng::ColourFilter::None)
        : folder_(std::move(folder)), filter_(filter) {}

    // Game seconds after a scene is loaded at which its pictures are taken.
    static constexpr double kLogoAt = 0.5;
    static constexpr double kMenuAt = 1.2;
    static constexpr double kOpeningAt = 1.0;
    static constexpr double kPlayingAt = 3.0;
    // The hearts and score are shown by then, also after a loss with effects on (3.2 s).
    static constexpr double kGameOverAt = 3.6;
    // The first-run card, once its pop has settled (real time: game time stands still under it).
    static constexpr double kCardAfter = 0.5;
    // An action's mark ("<scene>-right", "<scene>-wrong": the first of each), its burst half grown.
    static constexpr double kActionAfter = 0.12;
    // The outcome stamp, once its pop has settled.
    static constexpr double kStampAfter = 0.2;
    // Frames a panel is open before its picture: it is built in its first frame.
    static constexpr int kPanelFrames = 10;

    const std::set<std::string>& taken() const { return taken_; }
    // A picture that could not be written (logged when it happened).
    bool failed() const { return failed_; }

    void SceneLoaded() override;
    void LateFrame() override;

private:
    void TakeAt(double seconds, const std::string& moment);
    void TakeStamp();
    void WatchDecision();
    void TakeAction();
    void TakeCard();
    void Take(const std::string& moment);
    void TakePanels();

    std::string folder_;
    eng::ColourFilter filter_;
    std::string scene_;
    double loadedAt_ = 0;
    std::set<std::string> taken_;
    bool failed_ = false;
    std::map<std::string, int> panelFrames_;
};
