/*
 * Passes decoded pictures from a worker thread to the caller through a queue and a map, both
 * guarded by mutex_. Queue replaces the list and wakes the worker, Work decodes with the lock
 * released and stores the result, and Take waits on finished_ only for the file in progress.
 */
#include "engine/internal/ArtDecoder.h"

#include <algorithm>
#include <utility>

namespace eng {

ArtDecoder::~ArtDecoder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep. A decode under way is finished before join returns.
        stopping_ = true;
    }
    queued_.notify_all();
    if (worker_.joinable()) worker_.join();
}

DecodedArt ArtDecoder::Decode(const std::string& file) {
    DecodedArt art;
    std::vector<uint8_t> packed;
    if (!pixelfile::ReadFile(file, packed)) return art;
    // The file has been read, so a failure from here on means Damaged; until now the result was
    // Missing.
    art.result = pixelfile::LoadResult::Damaged;
    if (!pixelfile::ReadHeader(packed, art.header, art.error)) return art;
    art.texels.resize(art.header.pixelBytes());
    if (!pixelfile::Decode(packed, art.header, art.texels.data(), art.error)) {
        art.texels = {};
        return art;
    }
    art.result = pixelfile::LoadResult::Ok;
    art.opaque = true;
    for (size_t i = 3; art.opaque && i < art.texels.size(); i += 4) art.opaque = art.texels[i] == 0xff;
    return art;
}

void ArtDecoder::Queue(std::vector<std::string> files, size_t budgetBytes) {
    // Declared outside the locked block so that the old pictures are freed after the lock is
    // released.
    std::unordered_map<std::string, DecodedArt> dropped;
    {
        std::lock_guard lock(mutex_);
        queue_.assign(std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
        dropped.swap(decoded_);
        budgetBytes_ = budgetBytes;
        decodedBytes_ = 0;
        ++list_;
        if (!queue_.empty() && !worker_.joinable()) worker_ = std::thread(&ArtDecoder::Work, this);
    }
    queued_.notify_all();
}

void ArtDecoder::Drop() { Queue({}, 0); }

ArtDecoder::State ArtDecoder::StateOf(const std::string& file) {
    std::lock_guard lock(mutex_);
    if (decoded_.contains(file)) return State::Decoded;
    if (current_ == file) return State::Pending;
    if (std::find(queue_.begin(), queue_.end(), file) == queue_.end()) return State::None;
    return decodedBytes_ < budgetBytes_ ? State::Pending : State::Skipped;
}

std::optional<DecodedArt> ArtDecoder::Take(const std::string& file) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return current_ != file; });
    if (auto it = decoded_.find(file); it != decoded_.end()) {
        DecodedArt art = std::move(it->second);
        decoded_.erase(it);
        return art;
    }
    std::erase(queue_, file);
    return std::nullopt;
}

void ArtDecoder::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // The budget is tested before each decode: with a budget of 10 and files of 6 each, the
        // second starts at 6 and ends at 12, and the third is not begun.
        queued_.wait(lock, [this] { return stopping_ || (!queue_.empty() && decodedBytes_ < budgetBytes_); });
        if (stopping_) break;
        current_ = std::move(queue_.front());
        queue_.pop_front();
        const uint64_t list = list_;
        lock.unlock();
        // Only this thread changes current_, so it can be read here without the lock.
        DecodedArt art = Decode(current_);
        lock.lock();
        // If Queue replaced the list during the decode, the result is discarded and does not count
        // against the new budget.
        if (list == list_) {
            decodedBytes_ += art.texels.size();
            decoded_.insert_or_assign(current_, std::move(art));
        }
        current_.clear();
        finished_.notify_all();
    }
}

}  // namespace eng
