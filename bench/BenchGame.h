#pragma once
// An engine for a mini-game's frame benchmark: quiet, at the design screen size, with the
// long-lived services running and a plain "GameOver" scene for the stages to end in, in the
// data folder of FrameBench.h (which also owns the benchmark program's allocation counting).
#include <string>
#include <utility>

#include "FrameBench.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "kit/SceneKit.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

namespace framebench {

struct BenchGame {
    BenchGame(const std::string& scene, eng::SceneBuilder build) {
        eng::Log::SetPrintLevel(eng::LogLevel::Error);
        platform::Storage::UseFolder(BenchFolder());
        eng::Screen::SetSize(eng::Screen::kDesignWidth, eng::Screen::kDesignHeight);
        engine.scenes().Register("Boot", [] { CreateLongLivedServices(); });
        engine.scenes().Register("GameOver", [] { scenekit::CreateFade(scenekit::CreateCanvas()); });
        engine.scenes().Register(scene, std::move(build));
        eng::SceneManager::LoadScene("Boot");
    }
    eng::Engine engine;
};

}  // namespace framebench
