/*
 * Plays one main clip and overlapping one-shots on the audio backend, keeping the voice ids it
 * hands back. main_ is 0 when no main voice is held; a nonzero id may belong to a voice that has
 * already ended, so isPlaying asks the backend. Volume and mute changes reach the held voices
 * through ApplyVolume, and disabling or destroying the source stops them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"

namespace eng {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a disabled audio source on '" + sceneObject().name() + "'");
        return;
    }
    AudioBackend& backend = AudioSystem::Get().backend();
    backend.Stop(main_);
    // A null clip still ends the previous sound and leaves main_ at 0.
    main_ = clip ? backend.Play(clip, Output(1.0f), loop) : 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Error("AudioSource: PlayOneShot was called with no clip on '" + sceneObject().name() + "'");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a disabled audio source on '" + sceneObject().name() + "'");
        return;
    }
    // Dropping ended voices before each new shot keeps the list from growing with every sound
    // played.
    ForgetEndedShots();
    if (VoiceId v = AudioSystem::Get().backend().Play(oneShot, Output(volumeScale), false)) {
        // The scale is kept so that ApplyVolume can work out this shot's level again later.
        shots_.push_back({v, volumeScale});
    }
}

void AudioSource::Stop() {
    // With no voice held this returns before asking for the AudioSystem, as when OnDestroy follows
    // OnDisable.
    if (main_ == 0 && shots_.empty()) return;
    AudioBackend& backend = AudioSystem::Get().backend();
    backend.Stop(main_);
    main_ = 0;
    for (const Shot& s : shots_) backend.Stop(s.voice);
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    if (main_ == 0 && shots_.empty()) return false;
    const AudioBackend& backend = AudioSystem::Get().backend();
    return backend.IsPlaying(main_) ||
           std::any_of(shots_.begin(), shots_.end(), [&](const Shot& s) { return backend.IsPlaying(s.voice); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (main_ == 0 && shots_.empty()) return;
    AudioBackend& backend = AudioSystem::Get().backend();
    backend.SetVolume(main_, Output(1.0f));
    for (const Shot& s : shots_) backend.SetVolume(s.voice, Output(s.scale));
}

void AudioSource::ForgetEndedShots() {
    const AudioBackend& backend = AudioSystem::Get().backend();
    std::erase_if(shots_, [&](const Shot& s) { return !backend.IsPlaying(s.voice); });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
