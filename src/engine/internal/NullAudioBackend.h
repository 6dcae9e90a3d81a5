#pragma once
// Plays nothing, but a voice counts as playing for its clip's length of game time (a looping
// one until stopped), so game logic that waits on is-playing runs the same headless.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/internal/AudioBackend.h"

namespace eng {

class NullAudioBackend : public AudioBackend {
public:
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId, float) override {}
    void Advance(float gameSeconds) override;
    bool silent() const override { return true; }
    // Called with every clip asked to play, in order: what a headless test hears.
    void OnPlay(std::function<void(const AudioClip&)> listener) { onPlay_ = std::move(listener); }

private:
    struct Voice {
        VoiceId id;
        float remaining;
        bool loop;
    };
    std::vector<Voice> voices_;
    VoiceId next_ = 1;
    std::function<void(const AudioClip&)> onPlay_;
};

}  // namespace eng
