#pragma once
// Owns the audio backend and installs the loader of AudioClip resources (the baked clips).
// Output::Device opens the sound device through SDL_mixer; when it cannot be opened the game
// runs silently on the null backend after one warning line. Output::Silent (headless runs,
// tests) uses the null backend from the start. The null backend's clock advances by each
// frame's game time at the start of the frame.
#include <memory>

#include "engine/Engine.h"
#include "engine/internal/AudioBackend.h"

namespace eng {

class AudioSystem : public EngineSystem {
public:
    enum class Output { Device, Silent };

    // Device in a windowed engine, Silent in a headless one.
    AudioSystem();
    explicit AudioSystem(Output output);

    // The current engine's audio system (added on first use).
    static AudioSystem& Get();

    AudioBackend& backend() { return *backend_; }
    bool silent() const { return backend_->silent(); }

    void BeginFrame() override;

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace eng
