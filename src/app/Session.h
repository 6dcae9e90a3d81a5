#pragma once
// One run of the program on an engine, as its command line asks: the scene table, the
// online services' behaviour, the session overrides, the autoplayer with its stage lines,
// the screenshots, and when to stop.
#include <functional>
#include <string>

#include "app/AppOptions.h"

namespace eng {
class Engine;
class SceneManager;
}  // namespace eng
class ScreenshotTaker;
namespace bot {
class RunRecorder;
}

// The error line for an --only or --practice of a mini-game the scene table lacks, else empty.
std::string MissingMiniGame(const AppOptions& options, const eng::SceneManager& scenes);

class Session {
public:
    using PrintLine = std::function<void(const std::string&)>;

    Session(eng::Engine& engine, AppOptions options, PrintLine print);

    // Readies everything before the first scene; an error line (empty when all is well) when
    // the options do not fit this build.
    std::string Prepare();
    // Loads the first scene (the logo).
    void Start();
    // True once a stop the options asked for is reached (frames, game seconds or stages).
    bool Done(long frames) const;
    // The session's last lines (with --autoplay) and the program's exit status: 0, or 1 when
    // the progress is not saved or a screenshot could not be written.
    int Finish();

private:
    eng::Engine& engine_;
    AppOptions options_;
    PrintLine print_;
    bot::RunRecorder* recorder_ = nullptr;
    ScreenshotTaker* screenshots_ = nullptr;
};
