#pragma once
// Plays nothing, but a voice counts as playing for its clip's length of game time (a looping
// one until stopped), so game logic that waits on is-playing runs the same headless.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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
    // How often a clip of that name was started: what a silent session would have sounded
    // (the tests hear the game through it). One count per clip name, so it stays small.
    int Started(std::string_view clipName) const;
    // Called with every clip asked to play, in order: what a headless test hears.
    void OnPlay(std::function<void(const AudioClip&)> listener) { onPlay_ = std::move(listener); }

private:
    struct Voice {
        VoiceId id;
        float remaining;
        bool loop;
    };
    std::vector<Voice> voices_;
    std::map<std::string, int, std::less<>> started_;
    VoiceId next_ = 1;
    std::function<void(const AudioClip&)> onPlay_;
};

}  // namespace eng
