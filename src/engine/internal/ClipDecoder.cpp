#include "engine/internal/ClipDecoder.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace eng {

ClipDecoder::~ClipDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    if (worker_.joinable()) worker_.join();
    for (auto& [clip, decoded] : decoded_) Mix_FreeChunk(decoded.second);
}

void ClipDecoder::Queue(std::shared_ptr<AudioClip> clip) {
#if defined(__EMSCRIPTEN__)
    // The page's threads are a fixed pool the renderer's bands wait on; a thread more could
    // take the one a band needs. In the browser an effect decodes at its first play.
    (void)clip;
#else
    {
        std::lock_guard lock(mutex_);
        const bool known = current_ == clip || decoded_.contains(clip.get()) ||
                           std::find(queue_.begin(), queue_.end(), clip) != queue_.end();
        if (known) return;
        queue_.push_back(std::move(clip));
        if (!worker_.joinable()) worker_ = std::thread(&ClipDecoder::Work, this);
    }
    queued_.notify_all();
#endif
}

std::mutex& ClipDecoder::LoadLock() {
    static std::mutex lock;
    return lock;
}

Mix_Chunk* ClipDecoder::Decode(const AudioClip& clip) {
    std::lock_guard loading(LoadLock());
    return Mix_LoadWAV(clip.encodedFile().c_str());
}

Mix_Chunk* ClipDecoder::Take(const std::shared_ptr<AudioClip>& clip) {
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return current_ != clip; });
        if (auto it = decoded_.find(clip.get()); it != decoded_.end()) {
            Mix_Chunk* chunk = it->second.second;
            decoded_.erase(it);
            return chunk;
        }
        std::erase(queue_, clip);
    }
    return Decode(*clip);
}

void ClipDecoder::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        current_ = queue_.front();
        queue_.pop_front();
        lock.unlock();
        Mix_Chunk* chunk = Decode(*current_);
        lock.lock();
        decoded_.emplace(current_.get(), std::pair{current_, chunk});
        current_.reset();
        finished_.notify_all();
    }
    SDL_TLSCleanup();  // SDL's error text for this thread, which SDL did not start
}

}  // namespace eng
