/*
 * Settles the audio backend once, at construction. A device that fails to open is replaced by the
 * null backend, so backend_ is set by the time the constructor ends and BeginFrame uses it
 * unchecked.
 */
#include "engine/audio/AudioSystem.h"

#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/internal/MixerAudioBackend.h"
#include "engine/internal/NullAudioBackend.h"

namespace eng {

AudioSystem::AudioSystem() : AudioSystem(Engine::Current().headless() ? Output::Silent : Output::Device) {}

AudioSystem::AudioSystem(Output output) {
    if (output == Output::Device) {
        std::string error;
        backend_ = MixerAudioBackend::Open(error);
        if (!backend_) Log::Warning("Audio: the sound device cannot be opened (" + error + "); running silently");
    }
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    AudioClip::InstallLoader();
}

AudioSystem& AudioSystem::Get() {
    Engine& engine = Engine::Current();
    // The first call fixes the output, so the engine's headless flag has to be set before it.
    if (AudioSystem* a = engine.GetSystem<AudioSystem>()) return *a;
    return *engine.AddSystem<AudioSystem>();
}

void AudioSystem::BeginFrame() { backend_->Advance(Time::deltaTime()); }

}  // namespace eng
