/*
 * Keeps a list of voices with the time each has left: Play adds one, Advance counts it down in
 * game time, and IsPlaying asks whether it is still listed.
 */
#include "engine/internal/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace eng {
namespace {

// Frame times are summed in float steps: within this of its length a clip has ended.
constexpr float kEndTolerance = 1e-6f;

}  // namespace

VoiceId NullAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float, bool loop) {
    if (clip) {
        // Counted and reported before the length check, so a clip of zero length is still heard by
        // tests though it gets no voice.
        ++started_[clip->name()];
        if (onPlay_) onPlay_(*clip);
    }
    const float length = clip ? clip->length() : 0.0f;
    if (length <= 0) return 0;
    voices_.push_back({next_, length, loop});
    return next_++;
}

int NullAudioBackend::Started(std::string_view clipName) const {
    const auto found = started_.find(clipName);
    return found != started_.end() ? found->second : 0;
}

void NullAudioBackend::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return voice != 0 && std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioBackend::Advance(float gameSeconds) {
    for (Voice& v : voices_) {
        // A looping voice keeps its full length, so the erase below passes over it unless that
        // length is within the tolerance.
        if (!v.loop) v.remaining -= gameSeconds;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.remaining <= kEndTolerance; });
}

}  // namespace eng
