#pragma once
// A component that plays clips. Play() starts `clip` from the beginning, replacing what Play
// started before; PlayOneShot(clip) starts a sound that overlaps everything else on the
// source; Stop() ends both kinds. isPlaying() is true while either kind sounds. Volume and
// mute apply at once to what is playing (a muted source keeps playing silently). Disabling
// the component or its object stops it; with playOnAwake it plays `clip` when enabled.
#include <memory>
#include <vector>

#include "engine/internal/AudioBackend.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;  // read by Play()
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    bool mute() const { return mute_; }
    void SetMute(bool mute);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Shot {
        VoiceId voice;
        float scale;
    };
    float Output(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolume();
    void ForgetEndedShots();

    float volume_ = 1.0f;
    bool mute_ = false;
    VoiceId main_ = 0;
    std::vector<Shot> shots_;
};

}  // namespace eng
