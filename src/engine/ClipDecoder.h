#pragma once
// Decodes Ogg Vorbis effects into the sound device's format on a worker thread, ahead of
// their first play: decoding a clip of a second or two takes milliseconds, which would
// stall the frame that plays it. SDL_mixer decodes (the device must be open while this
// lives). A clip taken before the worker has it ready is decoded there and then, never
// waited for: a browser starts a thread only between frames, so a worker may not have begun.
// In the browser there is no worker at all (ClipDecoder.cpp says why).
#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace eng {

class AudioClip;

class ClipDecoder {
public:
    ClipDecoder() = default;
    ~ClipDecoder();  // stops the worker; frees what was decoded and never taken
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    // Decodes the clip's file in the background.
    void Queue(std::shared_ptr<AudioClip> clip);
    // The clip's decoded chunk, now the caller's to free; null when its file cannot be decoded.
    Mix_Chunk* Take(const std::shared_ptr<AudioClip>& clip);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<AudioClip>> queue_;
    std::shared_ptr<AudioClip> current_;  // being decoded by the worker
    bool currentTaken_ = false;           // decoded meanwhile by Take: the worker's copy goes
    std::unordered_map<const AudioClip*, std::pair<std::shared_ptr<AudioClip>, Mix_Chunk*>> decoded_;
    bool stopping_ = false;
    std::thread worker_;  // started by the first Queue
};

}  // namespace eng
