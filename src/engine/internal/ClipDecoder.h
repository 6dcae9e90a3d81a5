#pragma once
// Decodes Ogg Vorbis effects into the sound device's format on a worker thread, ahead of
// their first play: decoding a clip of a second or two takes milliseconds, which would
// stall the frame that plays it. SDL_mixer decodes (the device must be open while this
// lives). A clip taken before the worker has it ready is decoded there and then, never
// waited for: a browser starts a thread only between frames, so a worker may not have begun.
// In the browser there is no worker at all (ClipDecoder.cpp says why). SDL_mixer sets up its
// decoders on first use with nothing to keep two threads apart, and two clips loaded at once
// could fail ("Unrecognized audio format") and play as silence: every load of an encoded clip
// or stream holds LoadLock(), and a clip the worker is decoding is waited for, not decoded twice.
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

    // Held around every Mix_LoadWAV and Mix_LoadMUS of the process.
    static std::mutex& LoadLock();

private:
    void Work();
    static Mix_Chunk* Decode(const AudioClip& clip);

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;  // the worker's current clip is decoded
    std::deque<std::shared_ptr<AudioClip>> queue_;
    std::shared_ptr<AudioClip> current_;  // being decoded by the worker
    std::unordered_map<const AudioClip*, std::pair<std::shared_ptr<AudioClip>, Mix_Chunk*>> decoded_;
    bool stopping_ = false;
    std::thread worker_;  // started by the first Queue
};

}  // namespace eng
